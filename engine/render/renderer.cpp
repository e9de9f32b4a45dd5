#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/camera.h"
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
void ClearImage(Image& image, Color c) {
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
    };
    const uint8_t px[4] = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    std::vector<uint8_t>& pixels = image.pixels();
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) std::copy(px, px + 4, pixels.begin() + i);
    image.Touch();
}

class NullRenderer final : public Renderer {
public:
    bool isNull() const override { return true; }
    std::string deviceName() const override { return "null"; }
    // Nothing would read a canvas pass's triangles: none is raised. A camera's target image
    // gets its clear colour (there is nothing else to draw), so whoever shows it shows a
    // picture of the right size that is new each frame, as with a GPU.
    void Render(World& world) override {
        _stats = {};
        for (Camera* camera : world.registry<Camera>().all()) {
            Image* image = camera->targetImage().get();
            if (!image || image->empty()) continue;
            Color c = camera->clearFlags() == CameraClearFlags::SolidColor
                          ? camera->backgroundColor()
                          : Color::clear();
            ClearImage(*image, c);
        }
    }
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
