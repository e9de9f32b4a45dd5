/*
 * Draws a nine-sliced sprite cut off at a fill amount, and tests touches against the same shape.
 * MakeSlices lays the grid over the full rectangle and pairs each edge with a texture coordinate,
 * while FilledRect gives the part that the fill covers. Populate draws the overlap of the two;
 * IsRaycastHit runs the same mapping from a local point back to a texture pixel.
 */
#include "game/ui/SlicedFilledImage.h"

#include <algorithm>

#include "engine/assets/enum_name.h"
#include "engine/assets/reflection.h"
#include "engine/render/image.h"
#include "engine/ui/sprite_codecs.h"

namespace varnholt {

inline std::span<const engine::EnumName<SlicedFilledImage::FillDirection>> EnumNames(
    SlicedFilledImage::FillDirection) {
    // Static, so the returned span stays valid after the call.
    static constexpr engine::EnumName<SlicedFilledImage::FillDirection> names[] = {
        {"Right", SlicedFilledImage::FillDirection::Right},
        {"Left", SlicedFilledImage::FillDirection::Left},
        {"Up", SlicedFilledImage::FillDirection::Up},
        {"Down", SlicedFilledImage::FillDirection::Down}};
    return names;
}

using engine::Vector2;
using engine::ui::Rect;

void SlicedFilledImage::SetFillAmount(float amount) {
    _fillAmount = engine::Mathf::Clamp01(amount);
}

void SlicedFilledImage::SetPixelsPerUnitMultiplier(float value) {
    // MakeSlices divides by this value, so zero and negative input become 1.
    _pixelsPerUnitMultiplier = value > 0 ? value : 1;
}

// Right and Up keep the origin and shorten the size; Left and Down also move the origin so that
// the far edge stays in place. At 0.25 with Left, a rectangle from 0 to 200 gives x 150 and width
// 50.
Rect SlicedFilledImage::FilledRect(const Rect& rect) const {
    Rect filled = rect;
    switch (_fillDirection) {
        case FillDirection::Right: filled.width = rect.width * _fillAmount; break;
        case FillDirection::Left:
            filled.width = rect.width * _fillAmount;
            filled.x = rect.x + rect.width - filled.width;
            break;
        case FillDirection::Up: filled.height = rect.height * _fillAmount; break;
        case FillDirection::Down:
            filled.height = rect.height * _fillAmount;
            filled.y = rect.y + rect.height - filled.height;
            break;
    }
    return filled;
}

// Borders are in sprite pixels and become local units through the pixels per unit. A sprite 64
// wide that spans its texture, with side borders of 16 and 2 pixels per unit in total, laid over a
// width of 100 from 0, gives columns at 0, 8, 92, 100 and coordinates 0, 0.25, 0.75, 1.
SlicedFilledImage::Slices SlicedFilledImage::MakeSlices(const Rect& r) const {
    Slices s;
    const engine::ui::Sprite* sprite = activeSprite().get();
    float l = 0, rt = 0, b = 0, t = 0;
    float u0 = 0, u1 = 1, v0 = 1, v1 = 0;  // v0 at the local bottom
    float ul = 0, ur = 1, vb = 1, vt = 0;
    if (sprite && sprite->valid()) {
        float tw = static_cast<float>(sprite->texture->width());
        float th = static_cast<float>(sprite->texture->height());
        float ppu =
            (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 1) * _pixelsPerUnitMultiplier;
        l = sprite->borderLeft / ppu;
        rt = sprite->borderRight / ppu;
        b = sprite->borderBottom / ppu;
        t = sprite->borderTop / ppu;
        u0 = sprite->x / tw;
        u1 = (sprite->x + sprite->width) / tw;
        ul = (sprite->x + sprite->borderLeft) / tw;
        ur = (sprite->x + sprite->width - sprite->borderRight) / tw;
        // Texture rows run top-down: the local bottom is the sprite's last row.
        v0 = (sprite->y + sprite->height) / th;
        v1 = sprite->y / th;
        vb = (sprite->y + sprite->height - sprite->borderBottom) / th;
        vt = (sprite->y + sprite->borderTop) / th;
    } else {
        // Without a valid sprite the borders stay zero, so the outer slices have no size and the
        // middle one spans the whole rectangle.
        ul = u0;
        ur = u1;
        vb = v0;
        vt = v1;
    }
    // Has to come before the edges below, which are built from the adjusted borders.
    engine::ui::ShrinkBordersToFit(l, rt, r.width);
    engine::ui::ShrinkBordersToFit(b, t, r.height);
    s.xs = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
    s.ys = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    s.us = {u0, ul, ur, u1};
    s.vs = {v0, vb, vt, v1};
    return s;
}

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// A slice of no size gives 0 instead of a division by zero.
float InverseLerp(float a, float b, float v) { return b != a ? (v - a) / (b - a) : 0; }
}  // namespace

void SlicedFilledImage::Populate(engine::ui::UiMeshSink& sink, const Rect& rect) const {
    const engine::ui::SpriteRef& sprite = activeSprite();
    sink.SetTexture(sprite ? sprite->texture : nullptr);
    if (_fillAmount <= 0) return;
    const Rect clip = FilledRect(rect);
    const Slices s = MakeSlices(rect);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (!_fillCenter && row == 1 && col == 1) continue;
            // Cuts the slice to the fill. With columns at 0, 8, 92, 100 and half filled to the
            // right, the middle one runs from 8 to 50, halfway through the slice, so its right
            // coordinate becomes 0.5 rather than 0.75.
            float x0 = std::max(s.xs[col], clip.x), x1 = std::min(s.xs[col + 1], clip.max().x);
            float y0 = std::max(s.ys[row], clip.y), y1 = std::min(s.ys[row + 1], clip.max().y);
            // Drops slices the fill has not reached and those without size.
            if (x1 <= x0 || y1 <= y0) continue;
            // Texture coordinates follow the cut within the slice.
            auto u = [&](float x) {
                return Lerp(s.us[col], s.us[col + 1], InverseLerp(s.xs[col], s.xs[col + 1], x));
            };
            auto v = [&](float y) {
                return Lerp(s.vs[row], s.vs[row + 1], InverseLerp(s.ys[row], s.ys[row + 1], y));
            };
            // The first texture corner takes the top edge and the second the bottom one, because v
            // runs against local y.
            sink.Quad({x0, y0}, {x1, y1}, {u(x0), v(y1)}, {u(x1), v(y0)}, color());
        }
}

bool SlicedFilledImage::IsRaycastHit(Vector2 local) const {
    const engine::ui::RectTransform* rt = rectTransform();
    if (!rt) return true;
    const Rect rect = rt->rect();
    if (_fillAmount <= 0 || !FilledRect(rect).Contains(local)) return false;
    const engine::ui::Sprite* sprite = activeSprite().get();
    // The pixel is read only for a threshold above zero and a valid sprite; otherwise being inside
    // the fill is enough.
    if (_alphaHitTestMinimumThreshold <= 0 || !sprite || !sprite->valid()) return true;
    const Slices s = MakeSlices(rect);
    auto along = [](const std::array<float, 4>& edges, const std::array<float, 4>& coords,
                    float p) {
        // Picks the slice that holds the point; its two edges then give the texture coordinate.
        int i = p < edges[1] ? 0 : (p < edges[2] ? 1 : 2);
        return Lerp(coords[i], coords[i + 1], InverseLerp(edges[i], edges[i + 1], p));
    };
    const auto& texture = *sprite->texture;
    // A coordinate of exactly 1 would land one past the last pixel: 64 on a texture 64 wide
    // becomes 63.
    int px = std::clamp(static_cast<int>(along(s.xs, s.us, local.x) * texture.width()), 0,
                        texture.width() - 1);
    int py = std::clamp(static_cast<int>(along(s.ys, s.vs, local.y) * texture.height()), 0,
                        texture.height() - 1);
    return texture.GetPixel(px, py).a >= _alphaHitTestMinimumThreshold;
}

void SlicedFilledImage::Reflect(engine::Reflector<SlicedFilledImage>& r) {
    r.Name("SlicedFilledImage")
        .Base<engine::ui::Graphic>()
        .Field("sprite", &SlicedFilledImage::_sprite)
        .Field("overrideSprite", &SlicedFilledImage::_overrideSprite)
        .Field("fillDirection", &SlicedFilledImage::_fillDirection)
        .Field("fillAmount", &SlicedFilledImage::_fillAmount)
        .Field("fillCenter", &SlicedFilledImage::_fillCenter)
        .Field("pixelsPerUnitMultiplier", &SlicedFilledImage::_pixelsPerUnitMultiplier)
        .Field("alphaHitTestMinimumThreshold", &SlicedFilledImage::_alphaHitTestMinimumThreshold)
        .Operation("SetFillAmount", &SlicedFilledImage::SetFillAmount);
}

}  // namespace varnholt
