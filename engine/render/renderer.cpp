#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/system/screen.h"

namespace engine {

Renderer::~Renderer() = default;

void Renderer::SetSize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    Screen::SetSize(width, height);
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    OnResize();
}

namespace {
class NullRenderer final : public Renderer {
public:
    bool isNull() const override { return true; }
    std::string deviceName() const override { return "null"; }
    // Nothing would read a canvas pass's triangles: none is raised.
    void Render(World&) override { _stats = {}; }
    bool Capture(Image& out) override {
        out = Image();
        return false;
    }
};
}  // namespace

std::unique_ptr<Renderer> Renderer::CreateNull(int width, int height) {
    auto renderer = std::make_unique<NullRenderer>();
    renderer->SetSize(width, height);
    return renderer;
}

}  // namespace engine
