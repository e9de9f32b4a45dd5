/*
 * Turns the events of a plunder battle into score, drops and an ending. After the base has loaded,
 * the screen subscribes to the unit controller, the item controller and the countdown. A killed
 * NPC ship drops items from the ruleset's table, and a collected item changes the battle data,
 * from which the star bar and the user panel are then refreshed. Collecting and the countdown both
 * lead to SetWorldEndedStatus, which acts once and queues the results screen.
 */
#include "game/world/ScreenWorldPlunder.h"

#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/DefsServices.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/results/ScreenBattleResults.h"
#include "game/ui/UIStarScoreBar.h"
#include "game/world/BattleInfo.h"
#include "game/world/BattleRulesetInfo.h"
#include "game/world/hud/ScreenWorldPlunderUIUserPanel.h"
#include "game/world/hud/ScreenWorldUICountdownTimer.h"
#include "game/world/hud/ScreenWorldUnitPlayerCompassTargetTag.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitNpc.h"
#include "game/world/units/WorldUnitUser.h"

namespace varnholt {

namespace {
// False for a missing battle record, so such a battle is ended by neither condition.
bool Allows(const BattlePlunderInfo* info, eBattlePlunderEndCondition bit) {
    return info && HasEndCondition(info->endCondition(), bit);
}
}  // namespace

void ScreenWorldPlunder::Awake() {
    ScreenWorld::Awake();
    _starScoreBar = gameObject()->GetComponentInChildren<UIStarScoreBar>(true);
    _uiUserPanel = gameObject()->GetComponentInChildren<ScreenWorldPlunderUIUserPanel>(true);
    _countdownTimer = gameObject()->GetComponentInChildren<ScreenWorldUICountdownTimer>(true);
}

// The same object is kept twice, by the base under its general type and here under the plunder
// type. Data of another type leaves battleData null, which the methods below allow for.
void ScreenWorldPlunder::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    ScreenWorld::SetUp(initialiseData);
    _plunderData = std::dynamic_pointer_cast<ScreenWorldPlunderInitialiseData>(initialiseData);
}

engine::Task<void> ScreenWorldPlunder::Load() {
    // The base has to finish first, because it finds the unit and item controllers that are
    // subscribed to next.
    co_await ScreenWorld::Load();
    if (ScreenWorldUnitController* units = unitController()) {
        _playerKilled = {units->playerKilledEvent,
                         [this](WorldUnitUser* u) { UnitControllerPlayerKilledHandler(u); }};
        _npcSpawned = {units->npcSpawnedEvent,
                       [this](WorldUnitNpc* n) { UnitControllerNpcSpawnedHandler(n); }};
        _npcKilled = {units->npcKilledEvent,
                      [this](WorldUnitNpc* n) { UnitControllerNpcKilledHandler(n); }};
    }
    if (ScreenWorldItemController* items = itemController())
        _itemCollected = {items->itemCollectedEvent, [this](WorldUnitUser* u, const ItemInfo* i) {
                              ItemControllerItemCollectedHandler(u, i);
                          }};
    if (ScreenWorldUICountdownTimer* timer = countdownTimer())
        _countdownExpired = {timer->expiredEvent, [this] { CountdownTimerExpiredHandler(); }};
    // The HUD is filled from the battle data as far as both exist: a missing bar, panel, timer or
    // record skips just its own step.
    BattlePlunderData* data = battleData();
    const BattlePlunderInfo* info = data ? data->info() : nullptr;
    if (UIStarScoreBar* bar = starScoreBar(); bar && info)
        bar->SetUpMarkers(info->starScoreRequirements());
    if (ScreenWorldPlunderUIUserPanel* panel = uiUserPanel(); panel && data)
        panel->AddUsers(data->userInfos());
    if (ScreenWorldUICountdownTimer* timer = countdownTimer(); timer && info)
        timer->SetTimer(static_cast<float>(info->countdownTimer()));
}

// This class's handlers are detached before the base starts to unload, so none of them runs
// against a world that is being taken down.
engine::Task<void> ScreenWorldPlunder::Unload() {
    _playerKilled.Reset();
    _npcSpawned.Reset();
    _npcKilled.Reset();
    _itemCollected.Reset();
    _countdownExpired.Reset();
    co_await ScreenWorld::Unload();
}

void ScreenWorldPlunder::DisableInput() {
    // The results screen caches an ended battle: its input panel stays as it is.
    if (worldStatus() == eScreenWorldStatus::Ended) return;
    ScreenWorld::DisableInput();
}

// Replaces the base version instead of calling it, so it repeats the check for Playing. That check
// lets the last star and the countdown both ask for the end while the results are queued once.
void ScreenWorldPlunder::SetWorldEndedStatus() {
    if (worldStatus() != eScreenWorldStatus::Playing) return;
    // Set before the results are queued, because DisableInput leaves the panel alone only when it
    // already finds the status Ended.
    SetStatus(eScreenWorldStatus::Ended);
    BattlePlunderData* data = battleData();
    const BattleInfo* info = data ? data->info() : nullptr;
    DebugEx::Log(DebugLoggerChannels::kScreen,
                 "Battle ended: " + (info ? info->id() : std::string()) + ", team score " +
                     std::to_string(data ? data->teamScore() : 0));
    // This screen is cached, not unloaded, since the results are given a pointer to it. The battle
    // data is passed as a shared pointer, so the results hold it in their own right.
    if (ScreenController* screens = App::screen(); screens && _plunderData)
        screens->QueueActivation(eScreenType::BattleResults, {},
                                 std::make_shared<ScreenBattleResultsInitialiseData>(
                                     this, _plunderData->sharedBattleData()),
                                 nullptr, nullptr, eScreenActivationTransitionType::CacheCurrent);
    PlayTransitionEffect(std::make_shared<ScreenTransitionEffectTrigger>(),
                         eScreenElementTransitionDirection::Out);
}

// The event is sent even without battle data, with an empty battle id in that case. The unit must
// not be null.
void ScreenWorldPlunder::UnitControllerPlayerKilledHandler(WorldUnitUser* playerUnit) {
    BattlePlunderData* data = battleData();
    if (data) data->SetDeathsForUser(playerUnit->userInfo().id, 1);
    const BattleInfo* info = data ? data->info() : nullptr;
    DefsServices::SendEvent(AnalyticEvent::kPlayerKilledKey,
                            {{AnalyticProperties::kUnitIdKey, playerUnit->userInfo().unitId()},
                             {AnalyticProperties::kBattleIdKey, info ? info->id() : ""}});
}

void ScreenWorldPlunder::UnitControllerNpcSpawnedHandler(WorldUnitNpc* npcUnit) {
    // On the hull, whose collider is what the compass rings feel.
    WorldUnitBase* hull = npcUnit->Base();
    engine::GameObject* tagged = hull ? hull->gameObject() : npcUnit->gameObject();
    // The check keeps a hull that already has the tag from getting a second one.
    if (!tagged->GetComponent<ScreenWorldUnitPlayerCompassTargetTag>())
        tagged->AddComponent<ScreenWorldUnitPlayerCompassTargetTag>();
}

// The drop table is chosen by the ship's kind and is null for a kind that has none; the item
// controller is called all the same. Without a ruleset nothing is dropped.
void ScreenWorldPlunder::UnitControllerNpcKilledHandler(WorldUnitNpc* npcUnit) {
    BattlePlunderData* data = battleData();
    const BattleRulesetPlunderInfo* rules = data ? data->rulesetInfo() : nullptr;
    if (!rules) return;
    if (ScreenWorldItemController* items = itemController())
        items->CreateFromDispenser(npcUnit->itemDispenser(), rules->GetDropTable(npcUnit->info()));
}

// The battle data is updated first, because the bar and the panel show values read back from it.
void ScreenWorldPlunder::ItemControllerItemCollectedHandler(WorldUnitUser* unitUser,
                                                            const ItemInfo* itemInfo) {
    BattlePlunderData* data = battleData();
    if (!data || !unitUser) return;
    const BattleRulesetPlunderInfo* rules = data->rulesetInfo();
    const std::string& userId = unitUser->userInfo().id;
    // An item without a value, or a battle without a ruleset, counts as 0, and the displays are
    // still refreshed.
    data->SetScoreForUser(userId, rules ? rules->GetScoreCountForItem(itemInfo) : 0);
    if (UIStarScoreBar* bar = starScoreBar()) bar->SetScore(data->teamScore());
    if (ScreenWorldPlunderUIUserPanel* panel = uiUserPanel())
        if (const BattlePlunderUserScoreData* score = data->GetScoreDataForUser(userId))
            panel->SetUserCellCount(*score);
    // The order matters: Allows is false for a null record, so the last test can use the record
    // without checking it. The comparison includes equality: with a biggest requirement of 300, a
    // team score of 299 plays on and 300 ends the battle. Items collected after the end still
    // score but cannot end it again.
    if (worldStatus() == eScreenWorldStatus::Playing &&
        Allows(data->info(), eBattlePlunderEndCondition::CollectedAllStars) &&
        data->teamScore() >= data->info()->GetBiggestStarScoreRequirement())
        SetWorldEndedStatus();
}

// If the battle does not allow this condition, the expiry passes without effect and play goes on.
void ScreenWorldPlunder::CountdownTimerExpiredHandler() {
    if (worldStatus() == eScreenWorldStatus::Playing &&
        Allows(battleData() ? battleData()->info() : nullptr,
               eBattlePlunderEndCondition::CountdownTimerExpired))
        SetWorldEndedStatus();
}

}  // namespace varnholt
