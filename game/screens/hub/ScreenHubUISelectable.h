// A building's floating label: its title, a lock while locked, a badge while something waits
// there. It follows the building on screen after every update and grows in or shrinks away as
// the hub's input comes and goes.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"
#include "game/screens/hub/HubTypes.h"

namespace varnholt {

class ButtonGenericEmpty;
class NotificationBadgeUI;
class ScreenHubUISelectableLock;

class ScreenHubUISelectable : public engine::Component {
public:
    static constexpr int kExecutionOrder = 900;  // after whatever moves the camera
    static constexpr float kShowSpeed = 4;       // scale units per second

    engine::Event<> buttonPressedEvent;

    ButtonGenericEmpty* button() const { return _button.get(); }
    ScreenHubUISelectableLock* lock() const { return _lock.get(); }
    NotificationBadgeUI* notificationBadge() const { return _notificationBadge.get(); }
    engine::ui::Text* title() const { return _title.get(); }

    void SetUp(eWorldPortSelectableType type, engine::Transform* followTransform, bool isUnlocked,
               bool isNotificationBadge, int reputationDisplayLevel);
    void Show(bool value, bool isSnap);
    void Refresh(bool isUnlocked, bool isNotificationBadge);
    void KillTransition();
    void ButtonPressedHandler() { buttonPressedEvent.Invoke(); }
    // Places the label over the building as the main camera sees it now.
    void FollowNow();

    static void Reflect(engine::Reflector<ScreenHubUISelectable>& r);

protected:
    void Awake() override;
    void LateUpdate() override { FollowNow(); }
    void OnDestroy() override { KillTransition(); }

private:
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<ButtonGenericEmpty> _button;
    engine::Ref<ScreenHubUISelectableLock> _lock;
    engine::Ref<NotificationBadgeUI> _notificationBadge;
    engine::TransformRef _followTransform;
    engine::Vector3 _startingScale = engine::Vector3::one();
    engine::Tween _transitionTween;
};

}  // namespace varnholt
