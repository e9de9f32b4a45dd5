/*
 * Shows a ship on the stats tab by handing it to the level row and each stat row, and turns their
 * presses into the panel's own events. Awake collects the rows, OnEnable subscribes to them and
 * OnDisable lets go, so the rows must be found before the panel is enabled. The panel buys nothing
 * itself; it passes on the status each row stored at its last SetUp.
 */
#include "game/screens/shipyard/ScreenShipyardStatsPanel.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/defs/UnitInfos.h"
#include "game/screens/shipyard/ScreenShipyardLevel.h"
#include "game/screens/shipyard/ScreenShipyardStatCell.h"
#include "game/screens/shipyard/ScreenShipyardTexts.h"

namespace varnholt {

void ScreenShipyardStatsPanel::Awake() {
    _level = gameObject()->GetComponentInChildren<ScreenShipyardLevel>(true);
    // The rows are collected once, so a row added to the panel later is neither filled nor
    // listened to.
    _cells = gameObject()->GetComponentsInChildren<ScreenShipyardStatCell>(true);
    if (_tabStatsTitleText) _tabStatsTitleText->SetText(ScreenShipyardTexts::Get("StatPanelTitle"));
    if (_tabSpecialButton)
        _tabSpecialButton->SetText(ScreenShipyardTexts::Get("SpecialPanelTitle"));
}

void ScreenShipyardStatsPanel::OnEnable() {
    if (_level)
        _levelPressed = {_level->levelUpButtonPressedEvent,
                         [this](eUnitUserLevelAvailabilityStatus status) {
                             unitLevelUpSelectedEvent.Invoke(status);
                         }};
    // Starts from an empty list, so enabling never adds a second subscription for a row and a
    // press is passed on once.
    _cellsPressed.clear();
    for (ScreenShipyardStatCell* cell : _cells)
        _cellsPressed.emplace_back(
            cell->levelUpButtonPressedEvent,
            [this](eUnitPlayerStatType statType, eUnitStatUserAvailabilityStatus status) {
                statLevelUpSelectedEvent.Invoke(statType, status);
            });
}

void ScreenShipyardStatsPanel::OnDisable() {
    _levelPressed.Reset();
    _cellsPressed.clear();
}

// Every row reads the player's levels anew. A ship level-up can also unlock stat levels, so all
// rows are refreshed together.
void ScreenShipyardStatsPanel::SetUnit(const UnitUserInfo& unitInfo) {
    // Only a ship with a special opens the special tab; the others explain themselves.
    if (_tabSpecialButton) _tabSpecialButton->SetActive(unitInfo.specialInfo() != nullptr);
    if (_level) _level->SetUp(unitInfo);
    for (ScreenShipyardStatCell* cell : _cells) cell->SetUp(unitInfo);
}

// The answer comes from the button state that SetUnit chose, and is false without a button. The
// event is raised either way, so the subscriber must handle a false.
void ScreenShipyardStatsPanel::TabSpecialButtonPressedHandler() {
    specialSelectedEvent.Invoke(_tabSpecialButton && _tabSpecialButton->isActive());
}

// If two rows were authored with the same stat, the first one found is returned.
ScreenShipyardStatCell* ScreenShipyardStatsPanel::GetCell(eUnitPlayerStatType statType) const {
    for (ScreenShipyardStatCell* cell : _cells)
        if (cell->statType() == statType) return cell;
    return nullptr;
}

void ScreenShipyardStatsPanel::Reflect(engine::Reflector<ScreenShipyardStatsPanel>& r) {
    r.Name("ScreenShipyardStatsPanel")
        .Field("tabStatsTitleText", &ScreenShipyardStatsPanel::_tabStatsTitleText)
        .Field("tabSpecialButton", &ScreenShipyardStatsPanel::_tabSpecialButton)
        .Operation("TabSpecialButtonPressedHandler",
                   &ScreenShipyardStatsPanel::TabSpecialButtonPressedHandler);
}

}  // namespace varnholt
