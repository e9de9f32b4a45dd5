// A badge that pulses while shown (something waits for the player there).
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace varnholt {

class NotificationBadgeUI : public engine::Component {
public:
    static constexpr float kPulseFromScale = 0.8f;
    static constexpr float kPulseToScale = 1.2f;
    static constexpr float kPulseDuration = 0.75f;

    bool isDisplayed() const;
    void SetDisplayed(bool value);

    static void Reflect(engine::Reflector<NotificationBadgeUI>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween _tween;
};

}  // namespace varnholt
