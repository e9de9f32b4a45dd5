/*
 * Counts up an effect's age on each update and releases its instance once the lifetime is reached.
 */
#include "game/world/weapons/WorldEffectLifetime.h"

#include "engine/assets/reflection.h"
#include "engine/core/time.h"
#include "game/app/AssetLoader.h"

namespace varnholt {

void WorldEffectLifetime::Reflect(engine::Reflector<WorldEffectLifetime>& r) {
    r.Name("WorldEffectLifetime").Field("lifetime", &WorldEffectLifetime::_lifetime);
}

void WorldEffectLifetime::Update() {
    if (_released) return;
    _age += engine::Time::deltaTime();
    if (_age < _lifetime) return;
    // Set before the release, so a further Update cannot release the instance twice.
    _released = true;
    AssetLoader::ReleaseInstantiate(gameObject());
}

}  // namespace varnholt
