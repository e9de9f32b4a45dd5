// A current OpenGL 3.3 core context: either offscreen (EGL surfaceless, no display server) or a
// window's (SDL). The renderer only needs one to be current on the main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GpuContext {
public:
    virtual ~GpuContext() = default;
    virtual bool MakeCurrent() = 0;
    // What the driver says it is ("llvmpipe ...").
    const std::string& rendererName() const { return _rendererName; }

protected:
    std::string _rendererName;
};

// Keeps Mesa's driver libraries loaded for the life of the process, so nothing it allocated
// looks leaked once the driver would otherwise be unloaded. Safe to call often.
void PinGpuDriverLibraries();

// The OpenGL libraries are loaded before anything asks libepoxy for a function: epoxy ends the
// process when it cannot load them itself. False (and the library missing) when one is absent.
bool LoadGlLibraries(bool egl, std::string* error = nullptr);
// Loads the first of `names` that loads (and keeps it loaded); false and the reason otherwise.
bool LoadOneLibrary(const std::vector<std::string>& names, std::string* error = nullptr);

// An offscreen context on EGL's surfaceless platform; nullptr (and the reason in `error`) when
// this machine has no EGL device.
std::unique_ptr<GpuContext> CreateOffscreenGpuContext(std::string* error = nullptr);

}  // namespace engine
