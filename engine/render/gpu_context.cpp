/*
 * Builds an OpenGL context without a window and keeps the libraries behind it mapped.
 * CreateOffscreenGpuContext sets the order: load the GL libraries, pin the driver, get the shared
 * display, choose a configuration, create the context, make it current, then read the renderer's
 * name. A step that fails ends the chain with nullptr and a reason. The display lives in function
 * statics and outlasts the contexts, while each context belongs to the object returned.
 */
#include "engine/render/gpu_context.h"

#include <dlfcn.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
// Mesa's driver threads make the sanitizer's tracking of dynamic thread-local blocks record
// garbage now and then, and the leak check at exit then crashes reading it. Leaks are still
// found without that tracking (nothing of ours lives in dynamic TLS).
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace engine {

// The flag is set before the loading starts, so later calls return at once even if no library was
// found.
void PinGpuDriverLibraries() {
    static bool pinned = false;
    if (pinned) return;
    pinned = true;
    const char* libraries[] = {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libgallium_dri.so",
                               "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                               "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"};
    // Results are ignored: a name that is absent here fails quietly and the next one is still
    // tried.
    for (const char* name : libraries) {
        // Deliberately never closed: RTLD_NODELETE keeps the module mapped past exit.
        dlopen(name, RTLD_NOW | RTLD_NODELETE);
    }
}

// Order matters, since the first success ends the search; an empty list counts as failure.
bool LoadOneLibrary(const std::vector<std::string>& names, std::string* error) {
    for (const std::string& name : names)
        // Never closed: epoxy opens the same library again and finds it here.
        if (dlopen(name.c_str(), RTLD_LAZY | RTLD_NODELETE)) return true;
    if (error) {
        *error = "cannot load the OpenGL library ";
        // Only names after the first get a separator, giving "libOpenGL.so.0 or libGL.so.1".
        for (size_t i = 0; i < names.size(); ++i) *error += (i ? " or " : "") + names[i];
    }
    return false;
}

bool LoadGlLibraries(bool egl, std::string* error) {
    // The names libepoxy itself opens.
    if (egl && !LoadOneLibrary({"libEGL.so.1"}, error)) return false;
    // One of the two is enough; libGL is tried only when libOpenGL does not load.
    return LoadOneLibrary({"libOpenGL.so.0", "libGL.so.1"}, error);
}

namespace {

// One EGL display for the process: initialising it costs tens of milliseconds, and terminating
// it would unload the driver under our feet.
EGLDisplay SurfacelessDisplay(std::string& error) {
    static EGLDisplay display = EGL_NO_DISPLAY;
    // The first failure is remembered with its reason, so later calls repeat that answer instead
    // of probing EGL again.
    static std::string failure;
    static bool tried = false;
    if (tried) {
        error = failure;
        return display;
    }
    tried = true;
    // Client extensions are queried with EGL_NO_DISPLAY because no display exists yet; EGL returns
    // null if it does not support such a query.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!clientExtensions || !std::strstr(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        failure = "EGL has no surfaceless platform";
        error = failure;
        return EGL_NO_DISPLAY;
    }
    EGLDisplay candidate =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (candidate == EGL_NO_DISPLAY || !eglInitialize(candidate, &major, &minor)) {
        failure = "no EGL device could be initialised";
        error = failure;
        return EGL_NO_DISPLAY;
    }
    // Stored only after eglInitialize succeeds, so after a failure later callers still get
    // EGL_NO_DISPLAY.
    display = candidate;
    return display;
}

// Owns the context but only borrows the display, which other contexts share and which must not be
// terminated here.
class EglContext final : public GpuContext {
public:
    EglContext(EGLDisplay display, EGLContext context) : _display(display), _context(context) {}
    ~EglContext() override {
        // EGL postpones destroying a context that is still current, so it is released from this
        // thread first.
        if (eglGetCurrentContext() == _context)
            eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }
    bool MakeCurrent() override {
        // No surface is bound, so there is no default framebuffer and drawing must target a
        // framebuffer object.
        return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_TRUE;
    }
    void SetName(std::string name) { _rendererName = std::move(name); }

private:
    EGLDisplay _display;
    EGLContext _context;
};

}  // namespace

std::unique_ptr<GpuContext> CreateOffscreenGpuContext(std::string* error) {
    std::string reason;
    auto fail = [&](std::string why) -> std::unique_ptr<GpuContext> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!LoadGlLibraries(true, &reason)) return fail(reason);
    PinGpuDriverLibraries();
    EGLDisplay display = SurfacelessDisplay(reason);
    if (display == EGL_NO_DISPLAY) return fail(reason);
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // eglChooseConfig can succeed with zero matches, hence the separate test of the count.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount < 1)
        return fail("no EGL configuration for OpenGL");
    // Must precede eglCreateContext, because EGL's default API is OpenGL ES.
    if (!eglBindAPI(EGL_OPENGL_API)) return fail("EGL cannot bind OpenGL");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) return fail("EGL cannot create an OpenGL 3.3 core context");
    // From here the object owns the context, so the failure return below also destroys it.
    auto result = std::make_unique<EglContext>(display, context);
    if (!result->MakeCurrent()) return fail("EGL cannot make the context current");
    // glGetString needs a current context, so this follows MakeCurrent; a null result becomes
    // "unknown".
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    result->SetName(name ? name : "unknown");
    return result;
}

}  // namespace engine
