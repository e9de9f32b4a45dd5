// The stats tab: the level row and the three stat rows, whose presses it passes on while it is
// shown, and the tab button to the special panel (reporting whether the ship has a special).
#pragma once

#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/fwd.h"
#include "game/defs/UnitEnums.h"
#include "game/ui/ButtonGenericImageAndText.h"

namespace varnholt {

class ScreenShipyardLevel;
class ScreenShipyardStatCell;
class UnitUserInfo;

class ScreenShipyardStatsPanel : public engine::Component {
public:
    engine::Event<bool> specialSelectedEvent;
    engine::Event<eUnitUserLevelAvailabilityStatus> unitLevelUpSelectedEvent;
    engine::Event<eUnitPlayerStatType, eUnitStatUserAvailabilityStatus> statLevelUpSelectedEvent;

    void SetUnit(const UnitUserInfo& unitInfo);
    void TabSpecialButtonPressedHandler();

    ButtonGenericImageAndText* tabSpecialButton() const { return _tabSpecialButton.get(); }
    ScreenShipyardLevel* level() const { return _level; }
    const std::vector<ScreenShipyardStatCell*>& cells() const { return _cells; }
    // The row of the stat, or nothing.
    ScreenShipyardStatCell* GetCell(eUnitPlayerStatType statType) const;

    static void Reflect(engine::Reflector<ScreenShipyardStatsPanel>& r);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::ui::Text> _tabStatsTitleText;
    engine::Ref<ButtonGenericImageAndText> _tabSpecialButton;
    ScreenShipyardLevel* _level = nullptr;
    std::vector<ScreenShipyardStatCell*> _cells;
    engine::ScopedSubscription<eUnitUserLevelAvailabilityStatus> _levelPressed;
    std::vector<engine::ScopedSubscription<eUnitPlayerStatType, eUnitStatUserAvailabilityStatus>>
        _cellsPressed;
};

}  // namespace varnholt
