// A current OpenGL 3.3 core context: either offscreen (EGL surfaceless, no display server) or a
// window's (SDL). The renderer only needs one to be current on the main thread.
#pragma once

#include <memory>
#include <string>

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

// An offscreen context on EGL's surfaceless platform; nullptr (and the reason in `error`) when
// this machine has no EGL device.
std::unique_ptr<GpuContext> CreateOffscreenGpuContext(std::string* error = nullptr);

}  // namespace engine
