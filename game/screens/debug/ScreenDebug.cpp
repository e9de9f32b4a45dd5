/*
 * Fills two battle lists from the battle definitions and the saved debug choices, and passes the
 * edited selections to DebugDefs when Apply is pressed. Load wires the screen to two events: god
 * mode changes rewrite the button text, and changes in the onboarding list pull in the battles
 * that come earlier. Unload ends both subscriptions. Back depends on a flag in DebugDefs: it
 * either closes this screen or goes through the loading screen.
 */
#include "game/screens/debug/ScreenDebug.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/app/TextFormat.h"
#include "game/debug/DebugDefs.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/appLoading/ScreenAppLoading.h"
#include "game/world/BattleDefs.h"

namespace varnholt {

namespace {
// Drops null entries, so callers can use every pointer unchecked. The pointers are borrowed and
// last only as long as the collection keeps its infos.
std::vector<const BattleInfo*> Battles(const BattleDefsCollectionInfo& collection) {
    std::vector<const BattleInfo*> out;
    for (const auto& info : collection.battleInfos())
        if (info) out.push_back(info.get());
    return out;
}

std::vector<std::string> Ids(const std::vector<const BattleInfo*>& battles) {
    std::vector<std::string> out;
    for (const BattleInfo* info : battles) out.push_back(info->id());
    return out;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

void ScreenDebug::ActivatePre() {
    if (ScreenBaseUI* screenUI = ui())
        screenUI->CreateBackgroundColorOverlay(engine::Color::black(),
                                               ScreenBaseUI::_kBackgroundFadeAlpha);
}

engine::Task<void> ScreenDebug::Load() {
    _godModeTriggered = {DebugDefs::godModeTriggeredEvent,
                         [this](bool isGodMode) { RefreshGodModeButton(isGodMode); }};
    // The subscription only reports later changes, so the text is set once by hand for the current
    // mode.
    RefreshGodModeButton(DebugDefs::isGodMode());
    SaveDataController* saveData = App::saveData();
    DebugSaveData* debug = saveData ? saveData->debug() : nullptr;
    const std::vector<const BattleInfo*> onboarding =
        Battles(BattleDefs::info().onboardingCollection());
    if (ScreenDebugUIBattleList* intro = _battleIntroCompleteList.get()) {
        // Without a debug record the list starts with nothing selected. SetUp raises no selection
        // event, so the saved ids are shown as they are, without earlier battles being added.
        intro->SetUp(onboarding,
                     debug ? debug->battleIntroCompleteList : std::vector<std::string>{});
        // The ids are captured by value because the onboarding vector is a local that is gone once
        // Load ends. The handler edits the list's own selection in place, and the list refreshes
        // its cells afterwards.
        _introSelectionChanged = {intro->selectedIdsChangedEvent,
                                  [ids = Ids(onboarding)](std::vector<std::string>& selected) {
                                      SelectEarlierOnboardingBattles(selected, ids);
                                  }};
    }
    if (ScreenDebugUIBattleList* pool = _battleGeneralPoolIsolationList.get())
        pool->SetUp(Battles(BattleDefs::info().pooledCollection()),
                    debug ? debug->battleGeneralPoolIsolationList : std::vector<std::string>{});
    co_return;
}

engine::Task<void> ScreenDebug::Unload() {
    // The god mode handler captures this screen, so it must not stay subscribed after the screen
    // is unloaded.
    _godModeTriggered.Reset();
    _introSelectionChanged.Reset();
    co_return;
}

void ScreenDebug::RefreshGodModeButton(bool isGodMode) {
    engine::ui::Button* button = _godModeButton.get();
    auto* text =
        button ? button->gameObject()->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    if (text) text->SetText(TextFormat::Format(kGodModeButtonFormat, {isGodMode}));
}

// With onboarding ids a, b, c, d, a selection of {c} becomes {c, a, b}, while an id not among them
// adds all four. Turning off a while c is still on puts a back at once; only the latest selected
// battle can be turned off for good.
void ScreenDebug::SelectEarlierOnboardingBattles(std::vector<std::string>& selectedIds,
                                                 const std::vector<std::string>& onboardingIds) {
    // With no onboarding ids, size() - 1 below would wrap round to a huge index and the loop would
    // read past the end.
    if (onboardingIds.empty()) return;
    // The loop walks a copy because push_back on selectedIds may reallocate it and invalidate its
    // iterators.
    const std::vector<std::string> chosen = selectedIds;
    for (auto id = chosen.rbegin(); id != chosen.rend(); ++id) {
        auto found = std::find(onboardingIds.begin(), onboardingIds.end(), *id);
        const size_t last = found == onboardingIds.end()
                                ? onboardingIds.size() - 1
                                : static_cast<size_t>(found - onboardingIds.begin());
        for (size_t i = 0; i <= last; ++i)
            if (!Contains(selectedIds, onboardingIds[i])) selectedIds.push_back(onboardingIds[i]);
    }
}

void ScreenDebug::UIApplyButtonPressedHandler() {
    // Both lists are needed, since the set-up is applied as a pair; if either is absent nothing is
    // applied.
    if (!isInputEnabled() || !_battleIntroCompleteList || !_battleGeneralPoolIsolationList) return;
    DebugDefs::ApplyBattleSetUp(_battleIntroCompleteList->selectedIds(),
                                _battleGeneralPoolIsolationList->selectedIds());
}

void ScreenDebug::UIBackButtonPressedHandler() {
    ScreenController* screens = App::screen();
    if (_isClosing || !isInputEnabled() || !screens) return;
    // Set only after the checks, so a press ignored while input is off does not use up the one
    // close. From here on further presses are ignored and no second transition is queued.
    _isClosing = true;
    if (!DebugDefs::isAppReloadRequired()) {
        screens->QueueDeactivation(this, nullptr, nullptr);
        return;
    }
    // DeactivateAll takes down the screens below as well, not just this one, so none of them stays
    // up across the reload.
    screens->QueueActivation(
        eScreenType::AppLoading, std::nullopt,
        std::make_shared<ScreenAppLoadingInitialiseData>(eScreenAppLoadingState::LoadInfos),
        std::make_shared<ScreenTransitionEffectFadeTrigger>(kReloadFadeDuration),
        std::make_shared<ScreenTransitionEffectFadeTrigger>(kReloadFadeDuration),
        eScreenActivationTransitionType::DeactivateAll);
}

// The strings are independent of the member names: renaming a member is harmless, but changing a
// string breaks whatever refers to the field or operation by that name.
void ScreenDebug::Reflect(engine::Reflector<ScreenDebug>& r) {
    r.Name("ScreenDebug")
        .Field("godModeButton", &ScreenDebug::_godModeButton)
        .Field("applyButton", &ScreenDebug::_applyButton)
        .Field("backButton", &ScreenDebug::_backButton)
        .Field("battleIntroCompleteList", &ScreenDebug::_battleIntroCompleteList)
        .Field("battleGeneralPoolIsolationList", &ScreenDebug::_battleGeneralPoolIsolationList)
        .Operation("UIApplyButtonPressedHandler", &ScreenDebug::UIApplyButtonPressedHandler)
        .Operation("UIBackButtonPressedHandler", &ScreenDebug::UIBackButtonPressedHandler);
}

}  // namespace varnholt
