/*
 * Loads the battle table from its JSON asset into one static object and answers lookups from it,
 * with an empty table standing in while none is loaded. Choosing the next battle combines this
 * table with the completion counts in the save data. The two mark methods write to that save data
 * first and then send analytics. LoadInfos and ClearInfos both destroy the current table, so a
 * reference obtained from info() must not be kept across either.
 */
#include "game/world/BattleDefs.h"

#include "engine/assets/json_reader.h"
#include "game/app/App.h"
#include "game/app/AssetLoader.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/app/IListExt.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InfoDictionaryCodec.h"
#include "game/platform/AttributionController.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/DebugSaveData.h"
#include "game/savedata/SaveDataController.h"

namespace varnholt {

namespace {
// References that resolve to nothing are skipped, and where two entries share an id the earlier
// one is returned.
const BattleInfo* FindIn(const BattleDefsCollectionInfo& collection, const std::string& id) {
    for (const auto& ref : collection.battleInfos())
        if (const BattleInfo* battle = ref.get(); battle && battle->id() == id) return battle;
    return nullptr;
}
}  // namespace

// Null has two causes: no entry under the type, or an entry whose reference is itself empty.
const BattleRulesetInfo* BattleDefsInfo::GetRulesetInfo(eBattleType battleType) const {
    InfoRef<BattleRulesetInfo> ruleset;
    if (!_rulesets.TryGetValue(battleType, ruleset)) return nullptr;
    return ruleset.get();
}

void BattleDefsInfo::Reflect(engine::Reflector<BattleDefsInfo>& r) {
    r.Name("BattleDefsInfo")
        .Field("tutorialAnalyticBattleInfo", &BattleDefsInfo::_tutorialAnalyticBattleInfo)
        .Field("rulesets", &BattleDefsInfo::_rulesets)
        .Field("onboardingCollection", &BattleDefsInfo::_onboardingCollection)
        .Field("pooledCollection", &BattleDefsInfo::_pooledCollection);
}

bool BattleDefs::LoadInfos() {
    // The old table is dropped before the asset is looked for, so a failed reload leaves an empty
    // table and not the previous one.
    _info.reset();
    auto* text = AssetLoader::LoadAsset<engine::TextAsset>(kInfoAddress);
    if (!text) {
        DebugEx::LogError(DebugLoggerChannels::kGeneral,
                          "Definition table '" + kInfoAddress + "' is missing");
        return false;
    }
    // Reading goes into a local object that becomes the table only on success, so a partly read
    // one is not visible through info().
    auto info = std::make_unique<BattleDefsInfo>();
    bool ok = engine::ReadJsonValue(text->json, text->path(), *info);
    // The release comes after the read, which still needs the asset's JSON and path, and before
    // the result is checked, so that a failed read releases the asset too.
    AssetLoader::Release(text);
    if (ok) _info = std::move(info);
    return ok;
}

void BattleDefs::ClearInfos() { _info.reset(); }

const BattleDefsInfo& BattleDefs::info() {
    // Static, so that the returned reference stays valid after the call. Its collections have no
    // entries, so lookups made before loading find nothing and need no check of their own.
    static const BattleDefsInfo empty;
    return _info ? *_info : empty;
}

const BattleInfo* BattleDefs::GetBattleInfo(const std::string& battleId) {
    if (const BattleInfo* pooled = FindIn(info().pooledCollection(), battleId)) return pooled;
    return FindIn(info().onboardingCollection(), battleId);
}

const BattleInfo* BattleDefs::GetNextBattleInfo() {
    BattleSaveData* battles = DefsServices::battle();
    for (const auto& ref : info().onboardingCollection().battleInfos()) {
        const BattleInfo* battle = ref.get();
        if (!battle) continue;
        // A missing record counts as not completed, and so does missing save data: without it, the
        // first onboarding battle that resolves is returned on every call.
        BattleData* record = battles ? battles->GetBattleData(battle->id()) : nullptr;
        if (!record || record->completedCount <= 0) return battle;
    }
    // Once an id is picked from the debug list, its lookup result is final: an id found in neither
    // collection gives null and does not fall through to the pool.
    SaveDataController* saveData = DefsServices::saveData();
    if (DebugSaveData* debug = saveData ? saveData->debug() : nullptr)
        if (auto id = IListExt::PickRandom(debug->battleGeneralPoolIsolationList))
            return GetBattleInfo(*id);
    // There are two ways to get null here: the pool has no entries, or the picked reference
    // resolves to nothing.
    auto pick = IListExt::PickRandom(info().pooledCollection().battleInfos());
    return pick ? pick->get() : nullptr;
}

void BattleDefs::MarkBattleStart(const std::string& battleId) {
    // Without save data the count and the user property are skipped, but the event below is still
    // sent. The total is read after the mark so that it can take in this start.
    if (BattleSaveData* battles = DefsServices::battle()) {
        battles->MarkBattleStart(battleId);
        battles->MarkForSave();
        DefsServices::SetUserProperty(AnalyticProperties::kBattleStartCountKey,
                                      battles->GetTotalStartCount());
    }
    DefsServices::SendEvent(AnalyticEvent::kBattleStartKey,
                            {{AnalyticProperties::kBattleIdKey, battleId}});
}

void BattleDefs::MarkBattleComplete(const std::string& battleId, int userCount,
                                    int playerLeaderboardPosition, int teamScore, int playerScore,
                                    int playerDeaths) {
    if (BattleSaveData* battles = DefsServices::battle()) {
        battles->MarkBattleComplete(battleId);
        battles->MarkForSave();
        DefsServices::SetUserProperty(AnalyticProperties::kBattleCompleteCountKey,
                                      battles->GetTotalCompleteCount());
    }
    DefsServices::SendEvent(
        AnalyticEvent::kBattleCompleteKey,
        {{AnalyticProperties::kBattleIdKey, battleId},
         {AnalyticProperties::kUserCountKey, static_cast<long long>(userCount)},
         {AnalyticProperties::kLeaderboardPositionKey,
          static_cast<long long>(playerLeaderboardPosition)},
         {AnalyticProperties::kTeamScoreKey, static_cast<long long>(teamScore)},
         {AnalyticProperties::kPlayerScoreKey, static_cast<long long>(playerScore)},
         {AnalyticProperties::kPlayerDeathsKey, static_cast<long long>(playerDeaths)}});
    // This runs on each completion of the battle that the table names as the tutorial, not just
    // the first. A table without such a battle reports nothing here.
    const BattleInfo* tutorial = info().tutorialAnalyticBattleInfo();
    if (tutorial && tutorial->id() == battleId)
        if (AttributionController* attribution = App::attribution())
            attribution->SendEvent(AttributionController::kTutorialCompletionId);
}

}  // namespace varnholt
