// The special tab: the level row, the ship's special with its icon, description, damage at the
// ship's level and recharge time, and the tab button back to the stats.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "game/defs/UnitEnums.h"
#include "game/ui/ButtonGenericImageAndText.h"

namespace varnholt {

class ScreenShipyardLevel;
class UnitUserInfo;

class ScreenShipyardSpecialPanel : public engine::Component {
public:
    // Raised by the tab button; the panel does not switch tabs itself but leaves that to the
    // subscriber.
    engine::Event<> statsSelectedEvent;
    // Carries the level row's status through unchanged, and is raised only while the panel holds
    // its subscription to the row.
    engine::Event<eUnitUserLevelAvailabilityStatus> unitLevelUpSelectedEvent;

    // Works from the player's stored level at the time of the call, so call it again after the
    // ship or its level changes.
    void SetUnit(const UnitUserInfo& unitInfo);
    void TabStatsButtonPressedHandler() { statsSelectedEvent.Invoke(); }

    // Null before Awake has run, and afterwards if no child carries the component.
    ScreenShipyardLevel* level() const { return _level; }
    engine::ui::Image* iconImage() const { return _iconImage.get(); }
    engine::ui::Text* titleText() const { return _titleText.get(); }
    engine::ui::Text* descriptionText() const { return _descriptionText.get(); }
    engine::ui::Text* rechargeValueText() const { return _rechargeValueText.get(); }
    ButtonGenericImageAndText* tabStatsButton() const { return _tabStatsButton.get(); }

    static void Reflect(engine::Reflector<ScreenShipyardSpecialPanel>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Called by SetUnit for every ship, with or without a special, so that an old icon is replaced
    // or hidden.
    void SetIcon(const UnitUserInfo& unitInfo);

    engine::Ref<ButtonGenericImageAndText> _tabStatsButton;
    engine::Ref<engine::ui::Text> _tabSpecialTitleText;
    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Text> _rechargeTitleText;
    engine::Ref<engine::ui::Text> _rechargeValueText;
    // Not a reflected field: Awake looks it up among the children, and the panel does not own it.
    ScreenShipyardLevel* _level = nullptr;
    // Filled in OnEnable and reset in OnDisable.
    engine::ScopedSubscription<eUnitUserLevelAvailabilityStatus> _levelPressed;
};

}  // namespace varnholt
