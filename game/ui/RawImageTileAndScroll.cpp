/*
 * Repeats a texture over a rectangle by setting the image's UV rectangle, whose size gives the
 * number of tiles and whose offset gives the scroll. Start sets the size once, and Update moves
 * the offset each frame, after refreshing the size if asked to.
 */
#include "game/ui/RawImageTileAndScroll.h"

#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace varnholt {

namespace {
constexpr float kScrollSpeedScale = 0.1f;
}  // namespace

void RawImageTileAndScroll::Awake() {
    if (!_image) _image = GetComponent<engine::ui::RawImage>();
    _rectTrans = GetComponent<engine::ui::RectTransform>();
}

void RawImageTileAndScroll::Start() {
    // The first layout of a new screen comes after Start: lay out now to read the real size.
    engine::ui::Canvas::ForceUpdateCanvases();
    RefreshTextureScale(false);
}

// std::fmod keeps the sign of its input, so 1 is added and the remainder taken again: -0.25 gives
// 0.75, and 1.25 gives 0.25.
float RawImageTileAndScroll::Wrap(float v) { return std::fmod(std::fmod(v, 1.0f) + 1.0f, 1.0f); }

void RawImageTileAndScroll::RefreshTextureScale(bool resetUV) {
    if (!_image || !_rectTrans || !_image->texture()) return;
    const auto& texture = *_image->texture();
    if (texture.width() <= 0 || texture.height() <= 0) return;
    engine::ui::Rect uv = _image->uvRect();
    engine::ui::Rect rect = _rectTrans->rect();
    if (resetUV) uv.x = uv.y = 0;
    // A rectangle 400 wide over a texture 100 wide gives 4, which is four tiles side by side.
    uv.width = rect.width / static_cast<float>(texture.width());
    uv.height = rect.height / static_cast<float>(texture.height());
    _image->SetUvRect(uv);
}

void RawImageTileAndScroll::Update() {
    if (scaleOnUpdate) RefreshTextureScale(false);
    if (!_image) return;
    engine::ui::Rect uv = _image->uvRect();
    const float dt = engine::Time::deltaTime();
    // The step grows with the UV size, so speed 1 moves a tenth of the rectangle's width per
    // second: 0.4 of a texture when four tiles fit. Wrapping keeps the offset small however long
    // it runs.
    uv.x = Wrap(uv.x + scrollSpeedX * kScrollSpeedScale * uv.width * dt);
    uv.y = Wrap(uv.y + scrollSpeedY * kScrollSpeedScale * uv.height * dt);
    _image->SetUvRect(uv);
}

void RawImageTileAndScroll::Reflect(engine::Reflector<RawImageTileAndScroll>& r) {
    r.Name("RawImageTileAndScroll")
        .Field("scrollSpeedX", &RawImageTileAndScroll::scrollSpeedX)
        .Field("scrollSpeedY", &RawImageTileAndScroll::scrollSpeedY)
        .Field("scaleOnUpdate", &RawImageTileAndScroll::scaleOnUpdate)
        .Field("image", &RawImageTileAndScroll::_image);
}

}  // namespace varnholt
