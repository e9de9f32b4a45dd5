/*
 * Creates, tracks and releases treasure items. Spawn points and dispensers both lead to
 * CreateItem, which stores each item beside its subscription to the collect request. A request
 * comes back through CollectItem, which removes the item, plays a sound and reports ship and kind
 * to listeners. RemoveItem is the shared way out, also for despawn requests and for teardown.
 */
#include "game/world/items/ScreenWorldItemController.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "game/app/App.h"
#include "game/app/AssetLoader.h"
#include "game/defs/ItemDropTableInfo.h"
#include "game/defs/ItemInfo.h"
#include "game/platform/audio/AudioController.h"
#include "game/world/items/WorldItem.h"
#include "game/world/items/WorldItemDispenser.h"
#include "game/world/items/WorldItemSpawnPoint.h"

namespace varnholt {

using engine::Quaternion;
using engine::Vector3;

void ScreenWorldItemController::Reflect(engine::Reflector<ScreenWorldItemController>& r) {
    r.Name("ScreenWorldItemController")
        .Event("itemCollectedEvent", &ScreenWorldItemController::itemCollectedEvent);
}

void ScreenWorldItemController::Awake() {
    _itemSpawnPoints = gameObject()->GetComponentsInChildren<WorldItemSpawnPoint>(true);
}

void ScreenWorldItemController::OnEnable() {
    // Dropping the old links first keeps a repeated enable from subscribing twice, which would
    // create two items for one request.
    _spawnPointLinks.clear();
    for (WorldItemSpawnPoint* point : _itemSpawnPoints)
        _spawnPointLinks.push_back(
            {{point->requestSpawnEvent, [this, point](auto*) { SpawnPointSpawnHandler(point); }},
             {point->requestDespawnEvent, [this](auto*, WorldItem* item) { RemoveItem(item); }}});
}

void ScreenWorldItemController::OnDisable() { _spawnPointLinks.clear(); }

void ScreenWorldItemController::OnDestroy() {
    // RemoveItem erases the entry it finds, so the list shrinks on each pass. An entry whose item
    // is already gone must be popped here, or the loop would never end.
    while (!_items.empty()) {
        WorldItem* item = _items.back().item.get();
        if (item)
            RemoveItem(item);
        else
            _items.pop_back();
    }
}

// Skips entries whose item has been destroyed elsewhere, so the result can be shorter than
// itemCount().
std::vector<WorldItem*> ScreenWorldItemController::items() const {
    std::vector<WorldItem*> live;
    for (const LiveItem& entry : _items)
        if (WorldItem* item = entry.item.get()) live.push_back(item);
    return live;
}

WorldItem* ScreenWorldItemController::CreateItem(const ItemInfo* itemInfo, Vector3 position,
                                                 Quaternion rotation) {
    if (!itemInfo) return nullptr;
    // The root keeps the identity rotation; the requested one goes to the model alone through
    // SetUp.
    auto* item = AssetLoader::InstantiateObject<WorldItem>(
        itemInfo->worldAssetReference(), position, Quaternion::identity(), &transform());
    if (!item) return nullptr;
    item->SetUp(itemInfo, rotation);
    _items.push_back({item, {item->requestCollectEvent, [this](WorldItem* i, WorldUnitUser* u) {
                                 CollectItem(u, i);
                             }}});
    return item;
}

void ScreenWorldItemController::RemoveItem(WorldItem* worldItem) {
    auto it = std::find_if(_items.begin(), _items.end(),
                           [worldItem](const LiveItem& e) { return e.item == worldItem; });
    // An item that is not listed, or was already removed, is left alone, so it is not released
    // twice.
    if (it == _items.end()) return;
    // Erasing first ends the collect subscription before the object is released.
    _items.erase(it);
    AssetLoader::ReleaseInstantiate(worldItem->gameObject());
}

void ScreenWorldItemController::CollectItem(WorldUnitUser* userUnit, WorldItem* worldItem) {
    // Read before RemoveItem, because the item must not be touched after its release. The kind
    // outlives it and is what listeners receive.
    const ItemInfo* info = worldItem->info();
    RemoveItem(worldItem);
    if (AudioController* audio = App::audioController())
        audio->PlaySFX(eAudioSfxName::CollectGoldSfx, eAudioSfxPlayMode::SkipToStart, 1);
    itemCollectedEvent.Invoke(userUnit, info);
}

void ScreenWorldItemController::CreateFromDispenser(WorldItemDispenser* dispenser,
                                                    const ItemDropTableInfo* dropTableInfo) {
    if (!dispenser || !dropTableInfo) return;
    for (const ItemInfo* kind : dropTableInfo->GenerateDrop()) {
        float x = engine::Random::Range(0.0f, 360.0f), y = engine::Random::Range(0.0f, 360.0f),
              z = engine::Random::Range(0.0f, 360.0f);
        WorldItem* item =
            CreateItem(kind, dispenser->GetSpawnPosition(), Quaternion::Euler(x, y, z));
        // CreateItem leaves the item Idle, so the toss has to come after it.
        if (item) item->SetStateDropping(dispenser->GenerateTargetPosition(), true);
    }
}

void ScreenWorldItemController::SetSpawnPointsActive(
    const std::vector<WorldItemSpawnPoint*>& spawnPoints) {
    for (WorldItemSpawnPoint* point : spawnPoints) point->SetActive(false);
}

void ScreenWorldItemController::SetSpawnPointsInactive(
    const std::vector<WorldItemSpawnPoint*>& spawnPoints, bool isClearOccupied) {
    for (WorldItemSpawnPoint* point : spawnPoints) point->SetInactive(isClearOccupied);
}

void ScreenWorldItemController::SpawnPointSpawnHandler(WorldItemSpawnPoint* spawnPoint) {
    engine::Transform& at = spawnPoint->transform();
    // The point is linked only to an item that was really created; a missing kind or template
    // leaves it unlinked.
    if (WorldItem* item = CreateItem(spawnPoint->itemInfo(), at.position(), at.rotation()))
        spawnPoint->Link(item);
}

}  // namespace varnholt
