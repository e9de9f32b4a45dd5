/*
 * Polls the debug cheats each frame and carries them out on the live game: save data, inventory,
 * world units, screens and audio. ManualUpdate first looks for the gesture that opens the debug
 * screen, then walks kTriggers, whose entries point at the public Trigger methods. The only state
 * kept between calls is the god-mode flag and the reload flag. Actions fetch their services from
 * App when they run and skip the work that needs an absent one. Those that wipe the player's
 * progress raise the reload flag rather than reload on the spot.
 */
#include "game/debug/DebugDefs.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/render/overlay_text.h"
#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/app/TextFormat.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/InventoryEntryInfos.h"
#include "game/platform/audio/AudioController.h"
#include "game/platform/input/InputController.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/ScreenController.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/world/BattleDefs.h"
#include "game/world/ScreenWorld.h"
#include "game/world/scripting/ScreenWorldProgressionActivator.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitUser.h"

namespace varnholt {

namespace {
using engine::KeyCode;

// Every trigger with its on-screen button (none for the two mute keys) and its number key,
// checked in this order each frame.
struct DebugTrigger {
    const char* buttonName;
    KeyCode key;
    // A plain function pointer, so an action must be static and take no arguments.
    void (*action)();
};
const DebugTrigger kTriggers[] = {
    {"DebugButton1", KeyCode::Alpha1, &DebugDefs::TriggerGodMode},
    {"DebugButton2", KeyCode::Alpha2, &DebugDefs::TriggerGiveReputation},
    {"DebugButton3", KeyCode::Alpha3, &DebugDefs::TriggerGiveCurrencies},
    {"DebugButton4", KeyCode::Alpha4, &DebugDefs::TriggerWorldProgressActiveActivators},
    {"DebugButton5", KeyCode::Alpha5, &DebugDefs::TriggerWorldEndBattle},
    {"DebugButton6", KeyCode::Alpha6, &DebugDefs::TriggerUnlockAllTagsSelectable},
    {"DebugButton7", KeyCode::Alpha7, &DebugDefs::TriggerPlayerPortLandmassChange},
    {"DebugButton8", KeyCode::Alpha8, &DebugDefs::TriggerPlayerPortTreeChange},
    {"DebugButton9", KeyCode::Alpha9, &DebugDefs::TriggerDeletePlayerSaveData},
    {"DebugButton0", KeyCode::Alpha0, &DebugDefs::TriggerDeleteAppAndPlayerSaveData},
    {nullptr, KeyCode::M, &DebugDefs::TriggerToggleMusicMute},
    {nullptr, KeyCode::N, &DebugDefs::TriggerToggleSFXMute},
};

// The keyboard is tested first, so the shortcut works without an input controller or touch
// service. Both keys are read as held, which keeps this true for frame after frame;
// TryOpenDebugScreen deals with the repeats.
bool IsOpenDebugScreenGesture() {
    if (engine::Input::GetKey(KeyCode::D) && engine::Input::GetKey(KeyCode::LeftControl))
        return true;
    InputController* input = App::input();
    if (!input || !input->touch) return false;
    const auto& touches = input->touch->touches;
    // Exactly three fingers count, so a fourth breaks the gesture. The size test must come first,
    // since front() on an empty list is undefined.
    return static_cast<int>(touches.size()) == DebugDefs::kOpenDebugScreenTouchCount &&
           touches.front()->totalPressTime > DebugDefs::kOpenDebugScreenTouchHold;
}

void Log(const std::string& message) { DebugEx::Log(DebugLoggerChannels::kDebug, message); }
}  // namespace

bool DebugDefs::IsDebugOn() { return SaveDataController::IsDebugOn(); }

// Changes the two flags only: no event is raised and no unit's invincibility is touched.
void DebugDefs::Reset() {
    _isGodMode = false;
    _isAppReloadRequired = false;
}

void DebugDefs::ManualUpdate() {
    if (!IsDebugOn()) return;
    TryOpenDebugScreen();
    // A trigger runs once even if its button and key go down in the same frame. The loop doesn't
    // stop at the first hit, so several triggers pressed together all run, in table order.
    for (const DebugTrigger& trigger : kTriggers)
        if ((trigger.buttonName && engine::VirtualInput::GetButtonDown(trigger.buttonName)) ||
            engine::Input::GetKeyDown(trigger.key))
            trigger.action();
}

void DebugDefs::ManualOnGUI() {
    if (!IsDebugOn() || !_isGodMode) return;
    const engine::Vector2 screen = engine::overlay::DisplaySize();
    // The literal true is enough because this point is reached only in god mode; it prints as
    // "GodMode: True ".
    engine::overlay::Label(20, screen.y - 40, 1000, 30, 30,
                           TextFormat::Format(kGodModeLabelFormat, {true}));
}

void DebugDefs::TryOpenDebugScreen() {
    ScreenController* screens = App::screen();
    // The queue is checked as well as the hierarchy, so a gesture held over many frames doesn't
    // queue the screen again while it waits to open.
    if (!screens || !IsOpenDebugScreenGesture() ||
        screens->IsScreenInHierarchyOrQueue(eScreenType::Debug))
        return;
    screens->QueueActivation(eScreenType::Debug, std::nullopt, nullptr, nullptr, nullptr,
                             eScreenActivationTransitionType::CacheCurrent);
}

void DebugDefs::TriggerGodMode() {
    _isGodMode = !_isGodMode;
    Log(TextFormat::Format("God Mode: {0}", {_isGodMode}));
    // The flag has already flipped, so without a world only the unit loop is skipped and the event
    // below still goes out.
    if (engine::World* world = engine::World::current())
        for (WorldUnitUser* unit : world->FindObjectsOfType<WorldUnitUser>()) {
            WorldUnitBase* base = unit->Base();
            WorldUnitBaseHealth* health = base ? base->health() : nullptr;
            if (!health) continue;
            health->SetInvincibility(_isGodMode);
            // Health is filled only on switching on; switching off leaves it as it stands.
            if (_isGodMode) health->FillHealth();
        }
    godModeTriggeredEvent.Invoke(_isGodMode);
}

void DebugDefs::TriggerGiveReputation() {
    SaveDataController* saveData = App::saveData();
    InventorySaveData* inventory = saveData ? saveData->inventory() : nullptr;
    if (!inventory) return;
    const ReputationLevelInfo* next =
        InventoryDefs::GetReputationLevelInfo(inventory->reputationLevel + 1);
    // Without a record for the level after the current one there is no requirement to take a share
    // of, so nothing is given.
    if (!next) return;
    // Rounding up lets three presses cover the whole requirement: for 100 each gives 34, 102 in
    // all, where integer division would give 33 and stop at 99.
    const int xp =
        static_cast<int>(std::ceil(static_cast<double>(next->xpRequired) / kGiveReputationShare));
    InventoryDefs::GiveEntry(InventoryEntryReputationXpInfo(xp),
                             eInventoryEntrySource::ScreenDebug);
}

void DebugDefs::TriggerGiveCurrencies() {
    for (const std::string& id : InventoryDefs::currencyIds())
        InventoryDefs::GiveEntry(InventoryEntryCurrencyInfo(id, kGiveCurrencyAmount),
                                 eInventoryEntrySource::ScreenDebug);
}

// Walks the screen list and returns the first battle world whose status is Playing. The activator
// and end-battle cheats do nothing when it returns null.
ScreenWorld* DebugDefs::GetPlayingWorldScreen() {
    ScreenController* screens = App::screen();
    if (!screens) return nullptr;
    for (ScreenBase* screen : screens->screens())
        if (auto* world = dynamic_cast<ScreenWorld*>(screen))
            if (world->worldStatus() == eScreenWorldStatus::Playing) return world;
    return nullptr;
}

void DebugDefs::TriggerWorldProgressActiveActivators() {
    ScreenWorld* world = GetPlayingWorldScreen();
    engine::World* scene = engine::World::current();
    if (!world || !scene) return;
    // Those active now; one completion may switch the next ones off (or remove them) first.
    std::vector<engine::Ref<ScreenWorldProgressionActivator>> active;
    for (ScreenWorldProgressionActivator* activator :
         scene->FindObjectsOfType<ScreenWorldProgressionActivator>(true))
        if (activator->isActive() && activator->screenWorld() == world)
            active.emplace_back(activator);
    // Both tests are needed: the Ref is checked for an activator that has gone, isActive for one
    // switched off since the list was built.
    for (const auto& activator : active)
        if (activator && activator->isActive()) activator->TriggerComplete();
}

void DebugDefs::TriggerWorldEndBattle() {
    if (ScreenWorld* world = GetPlayingWorldScreen()) world->SetWorldEndedStatus();
}

void DebugDefs::TriggerUnlockAllTagsSelectable() {
    for (const std::string& id : InventoryDefs::unlockTagIds())
        InventoryDefs::GiveEntry(InventoryEntryUnlockTagInfo(id),
                                 eInventoryEntrySource::ScreenDebug);
}

// Toggles a dressing between two ids. Only the first turns into the second; the second, or any
// other id, turns into the first, so "TreeDefault" becomes "TreeCube" and everything else
// "TreeDefault". It needs both the hub record and a hub screen in the hierarchy, otherwise nothing
// changes.
void DebugDefs::SwitchPortDressing(eHubDressingType type, const std::string& first,
                                   const std::string& second) {
    ScreenController* screens = App::screen();
    SaveDataController* saveData = App::saveData();
    HubSaveData* hub = saveData ? saveData->hub() : nullptr;
    ScreenHub* hubScreen =
        screens ? screens->GetScreenFromHierarchy<ScreenHub>(eScreenType::Hub) : nullptr;
    if (!hub || !hubScreen) return;
    hub->SetDressingId(type, hub->GetDressingId(type) == first ? second : first);
    // Called after SetDressingId so that the refresh runs with the new id already in the record.
    hubScreen->RefreshPort();
    hub->MarkForSave();
}

void DebugDefs::TriggerPlayerPortLandmassChange() {
    SwitchPortDressing(eHubDressingType::Landmass, "LandmassDefault", "LandmassYinYang");
}

void DebugDefs::TriggerPlayerPortTreeChange() {
    SwitchPortDressing(eHubDressingType::Tree, "TreeDefault", "TreeCube");
}

void DebugDefs::TriggerDeletePlayerSaveData() {
    if (SaveDataController* saveData = App::saveData()) saveData->ClearPlayerData();
    // Raised even when there is no save service to clear.
    _isAppReloadRequired = true;
}

void DebugDefs::TriggerDeleteAppAndPlayerSaveData() {
    if (SaveDataController* saveData = App::saveData()) {
        saveData->ClearAppData();
        saveData->ClearPlayerData();
    }
    _isAppReloadRequired = true;
}

void DebugDefs::TriggerToggleMusicMute() {
    AudioController* audio = App::audioController();
    if (!audio) return;
    // The new state is worked out from the volume, as zero stands for muted: a volume of 0.8
    // passes true and mutes, while one of about 0 passes false and unmutes.
    audio->SetAndSaveSoundtrackMuted(
        !engine::Mathf::Approximately(audio->settings().soundtrackVolume(), 0.f));
}

void DebugDefs::TriggerToggleSFXMute() {
    if (AudioController* audio = App::audioController())
        audio->SetAndSaveSFXMute(!audio->IsSFXMuted());
}

void DebugDefs::ApplyBattleSetUp(const std::vector<std::string>& battleIntroCompleteList,
                                 const std::vector<std::string>& battleGeneralPoolIsolationList) {
    SaveDataController* saveData = App::saveData();
    if (!saveData) return;
    // The debug record is optional: without it the lists aren't stored, but the battles below are
    // still applied.
    if (DebugSaveData* debug = saveData->debug()) {
        debug->battleIntroCompleteList = battleIntroCompleteList;
        debug->battleGeneralPoolIsolationList = battleGeneralPoolIsolationList;
        debug->MarkForSave();
    }
    // The player's records include the hub's.
    saveData->ClearPlayerData();
    // Must follow the clear, which would otherwise wipe these completions and rewards along with
    // the old progress.
    for (const std::string& id : battleIntroCompleteList) {
        const BattleInfo* info = BattleDefs::GetBattleInfo(id);
        // An unknown id is passed over and the rest of the list still applies.
        if (!info) continue;
        BattleDefs::MarkBattleStart(id);
        BattleDefs::MarkBattleComplete(id, 0, 0, 0, 0, 0);
        InventoryDefs::GiveReward(info->completeRewardInfo(), eInventoryEntrySource::ScreenDebug);
    }
    // Marked once after the loop, when all the completions and rewards are in.
    saveData->MarkPlayerDataForSave();
    _isAppReloadRequired = true;
}

}  // namespace varnholt
