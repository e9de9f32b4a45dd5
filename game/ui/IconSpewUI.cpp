/*
 * Throws a burst of icons from a point and flies them to a target. Spew turns an amount into a
 * count and starts a routine that creates and animates one icon per interval; each icon's tween
 * sequence ends by removing it. The list of spewed icons is shared by all running spews:
 * CreateIcon adds to it, RemoveIcon takes out, and OnDestroy destroys what is left.
 */
#include "game/ui/IconSpewUI.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_codecs.h"

namespace varnholt {

namespace {
// Parts of the icon's life, as fractions of the spew's duration.
constexpr float kPopMove = 0.1f;
constexpr float kPopScale = 0.2f;
constexpr float kHold = 0.25f;
constexpr float kFly = 0.5f;
constexpr float kShrink = 0.2f;
}  // namespace

void IconSpewUI::Configure(engine::ui::SpriteRef iconSprite, engine::Transform* iconParent,
                           engine::Transform* target) {
    _iconSprite = std::move(iconSprite);
    _iconParentTransform.object = iconParent ? iconParent->gameObject() : nullptr;
    _targetTransform.object = target ? target->gameObject() : nullptr;
}

// The list can still hold references whose object is gone, so only the ones that still point to an
// icon count.
size_t IconSpewUI::liveIconCount() const {
    return static_cast<size_t>(std::count_if(_spewedIconTrans.begin(), _spewedIconTrans.end(),
                                             [](const auto& icon) { return bool(icon); }));
}

int IconSpewUI::GetDisplayCount(float displayAmount) const {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With the default multiplier 1 and bounds 1 to 10, an amount of 3.7 gives 3 icons,
    // 50 gives 10 and 0 still gives 1.
    float count = std::clamp(_displayAmountMultiplier * displayAmount, _displayAmountMin,
                             std::max(_displayAmountMin, _displayAmountMax));
    return static_cast<int>(std::trunc(count));
}

void IconSpewUI::Spew(float displayAmount, engine::Vector3 startPosition, float duration) {
    // Each call runs its own routine, so spews can overlap, and each one that makes an icon raises
    // the target event by itself.
    StartRoutine(SpewRoutine(GetDisplayCount(displayAmount), startPosition, duration));
}

engine::Task<void> IconSpewUI::SpewRoutine(int count, engine::Vector3 startPosition,
                                           float duration) {
    for (int i = 0; i < count; ++i) {
        float angle = engine::Random::Range(0.0f, 360.0f) * engine::Mathf::kDeg2Rad;
        engine::Vector3 spewPoint =
            startPosition +
            engine::Vector3(std::cos(angle) * kSpewRadius, std::sin(angle) * kSpewRadius, 0);
        if (engine::GameObject* icon = CreateIcon(startPosition))
            AnimateIcon(icon, spewPoint, duration, i == 0);
        // Icons start one after another: with ten of them the last starts about 0.54 seconds after
        // the first.
        co_await engine::Seconds(kSpewInterval);
    }
}

engine::GameObject* IconSpewUI::CreateIcon(engine::Vector3 startPosition) {
    engine::Transform* parent = _iconParentTransform.get();
    if (!parent) parent = &transform();
    engine::GameObject* icon = engine::ui::CreateUiObject("SpewIcon", parent);
    auto* image = icon->AddComponent<engine::ui::Image>();
    image->SetSprite(_iconSprite);
    image->SetRaycastTarget(false);
    image->SetNativeSize();
    icon->transform().SetPosition(startPosition);
    // Starts at no size, because AnimateIcon scales it up to 1 as it pops out.
    icon->transform().SetLocalScale(engine::Vector3::zero());
    // Behind the icons already flying.
    icon->transform().SetAsFirstSibling();
    _spewedIconTrans.push_back(icon);
    return icon;
}

void IconSpewUI::AnimateIcon(engine::GameObject* icon, engine::Vector3 spewPoint, float duration,
                             bool isFirst) {
    engine::Transform& t = icon->transform();
    // Read once here, so the icon does not follow a target that moves later. Without a target it
    // flies back to its start position, where CreateIcon has just put it.
    engine::Vector3 target = _targetTransform ? _targetTransform->position() : t.position();
    engine::Ref<engine::GameObject> self = icon;
    engine::Sequence sequence = engine::NewSequence();
    // The move and the scale start together and the longer scale sets when the hold begins. For a
    // duration of 2 seconds: popped at 0.4, held until 0.9, at the target at 1.9, gone at 2.3.
    sequence.Append(engine::Move(t, spewPoint, kPopMove * duration))
        .Join(engine::Scale(t, 1.0f, kPopScale * duration))
        .AppendInterval(kHold * duration)
        .Append(engine::Move(t, target, kFly * duration));
    if (isFirst) sequence.AppendCallback([this] { _targetHitEvent.Invoke(); });
    sequence.Append(engine::Scale(t, 0.0f, kShrink * duration)).AppendCallback([this, self] {
        RemoveIcon(self.get());
    });
    // The callbacks capture this component, so the sequence is tied to it.
    sequence.SetLink(this);
}

void IconSpewUI::RemoveIcon(engine::GameObject* icon) {
    // Also drops entries whose icon has already gone, even when called with null.
    std::erase_if(_spewedIconTrans,
                  [icon](const auto& live) { return !live || live.get() == icon; });
    if (icon) engine::Destroy(icon);
}

void IconSpewUI::OnDestroy() {
    // Icons live under another parent; none outlives its spew.
    for (auto& icon : _spewedIconTrans)
        if (icon) engine::Destroy(icon.get());
    _spewedIconTrans.clear();
}

void IconSpewUI::Reflect(engine::Reflector<IconSpewUI>& r) {
    r.Name("IconSpewUI")
        .Field("iconSprite", &IconSpewUI::_iconSprite)
        .Field("iconParentTransform", &IconSpewUI::_iconParentTransform)
        .Field("targetTransform", &IconSpewUI::_targetTransform)
        .Field("displayAmountMultiplier", &IconSpewUI::_displayAmountMultiplier)
        .Field("displayAmountMin", &IconSpewUI::_displayAmountMin)
        .Field("displayAmountMax", &IconSpewUI::_displayAmountMax)
        .Event("targetHitEvent", &IconSpewUI::_targetHitEvent);
}

}  // namespace varnholt
