// The player's bar across the top of the hub, the shipyard and the reputation screen: gold,
// reputation, and a button to the settings (hub) or back to the hub (elsewhere). One instance
// serves every screen that shows it.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/screens/ScreenSharedElement.h"
#include "game/screens/topbar/PlayerInfoTopBarUIMainButton.h"

namespace varnholt {

class PlayerInfoTopBarUIGoldCurrency;
class PlayerInfoTopBarUIReputationLevelBar;

class PlayerInfoTopBarUI : public ScreenSharedElement {
public:
    static constexpr float kFadeDuration = 0.5f;
    using eType = PlayerInfoTopBarUIMainButton::eType;

    PlayerInfoTopBarUIMainButton* mainButton() const { return _mainButton.get(); }
    PlayerInfoTopBarUIReputationLevelBar* reputationLevelBar() const {
        return _reputationLevelBar.get();
    }
    PlayerInfoTopBarUIGoldCurrency* goldCurrency() const { return _goldCurrency.get(); }

    void SetUp(eType type, bool hideReputationBar, std::function<void()> customCallback = {});
    void SetMainButtonType(eType type, std::function<void()> customCallback = {});
    // Where the next gain's icons fly in from (a world position on a canvas).
    static void MarkForIconSpew(engine::Vector3 position);
    void MainButtonPressedHandler();
    void ReputationLevelBarPressedHandler();
    // Subscribes the displays to the inventory's changes; safe to run again.
    static void SubscribeInventoryHandlers();

    static void Reflect(engine::Reflector<PlayerInfoTopBarUI>& r);

protected:
    void Awake() override;
    void AddEvents() override;
    void RemoveEvents() override;

private:
    engine::Ref<PlayerInfoTopBarUIMainButton> _mainButton;
    engine::Ref<PlayerInfoTopBarUIReputationLevelBar> _reputationLevelBar;
    engine::Ref<PlayerInfoTopBarUIGoldCurrency> _goldCurrency;
    std::function<void()> _mainButtonCustomCallback;
    engine::ScopedSubscription<> _reputationPressed;
};

}  // namespace varnholt
