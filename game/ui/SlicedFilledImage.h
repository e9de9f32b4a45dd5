// A nine-sliced sprite revealed along one direction by `fillAmount`. The slices are laid out
// over the whole rectangle as if full, and the fill cuts through them, so the border that the
// fill has not reached yet is not drawn (a bar that grows out of its rounded start and gets its
// rounded end only when full). Without `fillCenter` the middle slice is left out. Touches hit
// only the filled part and, above an alpha threshold, only where the sprite is opaque enough.
#pragma once

#include <array>

#include "engine/assets/fwd.h"
#include "engine/ui/graphic.h"

namespace varnholt {

class SlicedFilledImage : public engine::ui::Graphic {
public:
    enum class FillDirection { Right = 0, Left = 1, Up = 2, Down = 3 };

    const engine::ui::SpriteRef& sprite() const { return _sprite; }
    void SetSprite(engine::ui::SpriteRef sprite) { _sprite = std::move(sprite); }
    // Shown instead of the sprite while set.
    void SetOverrideSprite(engine::ui::SpriteRef sprite) { _overrideSprite = std::move(sprite); }
    const engine::ui::SpriteRef& activeSprite() const {
        return _overrideSprite ? _overrideSprite : _sprite;
    }
    FillDirection fillDirection() const { return _fillDirection; }
    void SetFillDirection(FillDirection direction) { _fillDirection = direction; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { _fillCenter = value; }
    float pixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    float alphaHitTestMinimumThreshold() const { return _alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { _alphaHitTestMinimumThreshold = value; }

    // The part of `rect` the fill covers.
    engine::ui::Rect FilledRect(const engine::ui::Rect& rect) const;

    void Populate(engine::ui::UiMeshSink& sink, const engine::ui::Rect& rect) const override;
    bool IsRaycastHit(engine::Vector2 local) const override;

    static void Reflect(engine::Reflector<SlicedFilledImage>& r);

private:
    // Column and row edges in local units, and the matching texture coordinates.
    struct Slices {
        std::array<float, 4> xs, ys, us, vs;
    };
    Slices MakeSlices(const engine::ui::Rect& rect) const;

    engine::ui::SpriteRef _sprite;
    engine::ui::SpriteRef _overrideSprite;
    FillDirection _fillDirection = FillDirection::Right;
    float _fillAmount = 1;
    bool _fillCenter = true;
    float _pixelsPerUnitMultiplier = 1;
    float _alphaHitTestMinimumThreshold = 0;
};

}  // namespace varnholt
