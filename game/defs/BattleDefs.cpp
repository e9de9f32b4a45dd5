/*
 * Builds the table of known battle ids and answers lookups from it. LoadInfos fills an ordered id
 * list and a map of records; GetBattleInfo accepts only listed ids once loaded, and before that
 * creates a record for any non-empty id. Records outlive a reload, and only ClearInfos destroys
 * them, so pointers already handed out end there.
 */
#include "game/defs/BattleDefs.h"

#include "engine/core/log.h"
#include "game/app/AssetLoader.h"

namespace varnholt {

namespace {
// The id of a battle written inline ({ "id": ... }) or as a reference to its own asset.
std::string BattleIdOf(const engine::Value& battle) {
    if (!battle.isObject()) return {};
    if (const engine::Value* id = battle.Find("id"); id && id->isString()) return id->asString();
    const engine::Value* asset = battle.Find("asset");
    if (!asset || !asset->isString()) return {};
    std::string result;
    if (auto* text = AssetLoader::LoadAsset<engine::TextAsset>(asset->asString())) {
        // The id is copied out before Release, as the json belongs to the asset.
        result = BattleIdOf(text->json);
        AssetLoader::Release(text);
    }
    return result;
}
}  // namespace

void BattleDefs::LoadInfos() {
    _loaded = false;
    _battleIds.clear();
    // Records stay alive: save records hold pointers to them.
    auto* text = AssetLoader::LoadAsset<engine::TextAsset>(kInfoAddress);
    if (!text) return;
    for (const char* collection : {"pooledCollection", "onboardingCollection"}) {
        const engine::Value* c = text->json.Find(collection);
        const engine::Value* battles = c ? c->Find("battleInfos") : nullptr;
        if (!battles || !battles->isArray()) continue;
        for (const engine::Value& battle : battles->items()) {
            std::string id = BattleIdOf(battle);
            if (id.empty()) continue;
            _battleIds.push_back(id);
            // An id listed twice appears twice in _battleIds but shares one record.
            if (!_battleInfos.count(id)) _battleInfos.emplace(id, std::make_unique<BattleInfo>(id));
        }
    }
    AssetLoader::Release(text);
    _loaded = true;
}

void BattleDefs::ClearInfos() {
    _loaded = false;
    _battleIds.clear();
    _battleInfos.clear();
}

const BattleInfo* BattleDefs::GetBattleInfo(const std::string& battleId) {
    if (battleId.empty()) return nullptr;
    auto it = _battleInfos.find(battleId);
    if (_loaded) {
        // The map may hold ids from earlier loads or lookups, so the list decides. Each listed id
        // has a map entry, which makes it safe to dereference here.
        for (const std::string& id : _battleIds)
            if (id == battleId) return it->second.get();
        return nullptr;
    }
    if (it == _battleInfos.end())
        it = _battleInfos.emplace(battleId, std::make_unique<BattleInfo>(battleId)).first;
    return it->second.get();
}

}  // namespace varnholt
