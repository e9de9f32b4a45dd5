// Draws the world's scenes into a picture: every enabled camera (lowest depth first), the sky,
// mesh renderers with their materials, the sea, particles; then the user-interface canvas;
// then the immediate-mode overlay, last, only while something listens for it.
//
// Two backends: OpenGL 3.3 core (a window's context or an offscreen EGL one) and a null one
// that touches no GPU (headless runs). The picture has its own size (the render resolution),
// which may be smaller than the window it is shown in.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/render/image.h"

namespace engine {

class GpuContext;
class World;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int particles = 0;
    int meshRenderers = 0;  // drawn (after culling)
};

class Renderer {
public:
    virtual ~Renderer();

    // A renderer that draws nothing and needs no GPU.
    static std::unique_ptr<Renderer> CreateNull(int width, int height);
    // OpenGL on the context that is current now (for instance a window's), which must outlive
    // the renderer. nullptr (and the reason in `error`) without OpenGL 3.3 core.
    static std::unique_ptr<Renderer> CreateForCurrentContext(int width, int height,
                                                             std::string* error = nullptr);
    // OpenGL on its own offscreen EGL context: no window or display server needed. nullptr
    // (and the reason) when this machine has no EGL device.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height,
                                                     std::string* error = nullptr);

    virtual bool isNull() const = 0;
    // Name of the GPU or driver ("llvmpipe (LLVM ...)"), "null" for the null backend.
    virtual std::string deviceName() const = 0;

    int width() const { return _width; }
    int height() const { return _height; }
    // The picture's size in pixels; also what Screen reports and cameras project to.
    void SetSize(int width, int height);
    // Multisampling of the picture (1, the default: none). 4 smooths low-poly edges; cheap on
    // real GPUs, costly on a software renderer.
    virtual void SetSamples(int samples) { (void)samples; }

    // Draws one frame of every loaded scene of `world`.
    virtual void Render(World& world) = 0;
    // Waits until the GPU has finished the frame.
    virtual void Finish() {}
    // The last rendered frame as opaque RGBA; false when there is none (or no GPU).
    virtual bool Capture(Image& out) = 0;
    // Shows the last frame in the current context's window, scaled to the drawable size.
    virtual void Present(int drawableWidth, int drawableHeight) {
        (void)drawableWidth;
        (void)drawableHeight;
    }

    const RenderStats& stats() const { return _stats; }
    // The overlay's Dear ImGui context (ImGuiContext*), nullptr until the overlay first draws.
    virtual void* overlayContext() const { return nullptr; }

    // Raised during Render after the 3D scene, with an empty list to fill with the canvas's
    // triangles; the renderer draws the list at once. The null renderer never raises it.
    Event<CanvasDrawList&> canvasPassEvent;
    // Raised last during Render, inside an immediate-mode (Dear ImGui) frame, only while it has
    // subscribers; nothing of the overlay is set up until then.
    Event<> overlayPassEvent;

protected:
    virtual void OnResize() {}
    int _width = 0, _height = 0;
    RenderStats _stats;
};

}  // namespace engine
