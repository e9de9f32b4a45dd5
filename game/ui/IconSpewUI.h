// A burst of reward icons: each pops out of a start point to a random spot around it, waits,
// flies to the target and shrinks away. The first to arrive raises `targetHitEvent`, so a
// counter can move as the icons land.
#pragma once

#include <vector>

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace varnholt {

class IconSpewUI : public engine::Component {
public:
    static constexpr float kSpewRadius = 50;
    static constexpr float kSpewInterval = 0.06f;

    engine::Event<>& targetHitEvent() { return _targetHitEvent; }
    // What a file sets: the icon, where icons live and where they fly to.
    void Configure(engine::ui::SpriteRef iconSprite, engine::Transform* iconParent,
                   engine::Transform* target);
    // Icons alive now.
    size_t liveIconCount() const;
    // How many icons an amount makes: the amount times the multiplier, within the bounds.
    int GetDisplayCount(float displayAmount) const;

    // `startPosition` in the canvas's space; each icon lives 1.15 × `duration` seconds.
    void Spew(float displayAmount, engine::Vector3 startPosition, float duration);

    static void Reflect(engine::Reflector<IconSpewUI>& r);

protected:
    void OnDestroy() override;

private:
    engine::Task<void> SpewRoutine(int count, engine::Vector3 startPosition, float duration);
    engine::GameObject* CreateIcon(engine::Vector3 startPosition);
    void AnimateIcon(engine::GameObject* icon, engine::Vector3 spewPoint, float duration,
                     bool isFirst);
    void RemoveIcon(engine::GameObject* icon);

    engine::ui::SpriteRef _iconSprite;
    engine::TransformRef _iconParentTransform;
    engine::TransformRef _targetTransform;
    engine::Event<> _targetHitEvent;
    float _displayAmountMultiplier = 1;
    float _displayAmountMin = 1;
    float _displayAmountMax = 10;
    std::vector<engine::Ref<engine::GameObject>> _spewedIconTrans;
};

}  // namespace varnholt
