// The reputation level and the experience towards the next one, in the top bar. A gain of
// several levels fills and empties the bar once per level before it settles; experience won
// where no top bar is shown is remembered here, process-wide, and played on the next one.
#pragma once

#include <functional>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class ButtonGenericEmpty;
class FillBarWithTextUI;
class IconSpewUI;
class NotificationBadgeUI;
class PlayerInfoTopBarUIReputationLevelBarNextReward;

class PlayerInfoTopBarUIReputationLevelBar : public engine::Component {
public:
    static constexpr float kIconSpewDuration = 2;
    // A fixed amount for each burst, whatever the experience gained; the gold counter passes its
    // real gain instead.
    static constexpr float kIconSpewAmount = 10;
    static constexpr float kFillSpeed = 1;

    // Raised by the bar's own button; PlayerInfoTopBarUI listens and opens the reputation screen.
    engine::Event<> pressedEvent;

    // Can lag behind the saved level while the bar is still filling.
    int displayedLevel() const { return _displayedLevel; }
    int displayedXp() const { return _displayedXp; }
    FillBarWithTextUI* fillBar() const { return _fillBar.get(); }
    engine::ui::Text* levelText() const { return _levelText.get(); }
    NotificationBadgeUI* notificationBadge() const { return _notificationBadge.get(); }
    PlayerInfoTopBarUIReputationLevelBarNextReward* nextReward() const { return _nextReward.get(); }
    ButtonGenericEmpty* button() const { return _button.get(); }
    IconSpewUI* iconSpew() const { return _iconSpew.get(); }
    static PlayerInfoTopBarUIReputationLevelBar* instance() { return _instance.get(); }

    void SetUp(bool isHidden);
    // Does nothing when the display already matches the save data.
    void CheckForChange();
    void SetLevelValue(int level);
    // Pass the level being worked towards, which is the shown level plus one.
    void SetBarValue(int xp, int targetLevel);
    // The callback may run before this returns if there is no fill bar; it may also be empty.
    void TweenBarValue(int toValue, std::function<void()> completeCallback);
    void SetNotificationBadge(int level);
    void SetNextReward(int level);
    static void MarkForIconSpew(engine::Vector3 position);
    // The level is the one just reached, not the one before it.
    void FillBarForLevelCompleteHandler(int level);
    void ReputationLevelBarButtonPressedHandler() { pressedEvent.Invoke(); }
    void ReputationBarIconSpewTargetHitHandler() { CheckForChange(); }
    static void InventoryReputationXpIncreasedHandler(int oldLevelAmount, int newLevelAmount,
                                                      int oldXpAmount, int newXpAmount);

    static void Reflect(engine::Reflector<PlayerInfoTopBarUIReputationLevelBar>& r);

protected:
    void Awake() override;

private:
    void ShowLevel(int level, int xp);
    // Uses up the mark, then starts the burst or, lacking one, goes straight to CheckForChange.
    void Spew();

    engine::Ref<FillBarWithTextUI> _fillBar;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<NotificationBadgeUI> _notificationBadge;
    engine::Ref<PlayerInfoTopBarUIReputationLevelBarNextReward> _nextReward;
    engine::Ref<IconSpewUI> _iconSpew;
    engine::Ref<ButtonGenericEmpty> _button;
    // Stays at -1 until a level is first set.
    int _displayedLevel = -1;
    int _displayedXp = -1;

    // The bar last set up, hidden or not; the static inventory handler reaches the live display
    // through it.
    static inline engine::Ref<PlayerInfoTopBarUIReputationLevelBar> _instance;
    // Static like the origin below, so a mark can be set before any bar exists.
    static inline bool _isMarkedForIconSpew = false;
    static inline engine::Vector3 _iconSpewOrigin;
    // State before a gain that no live bar could show; -1 means none is stored.
    static inline int _levelFromValue = -1;
    static inline int _xpFromValue = -1;
};

}  // namespace varnholt
