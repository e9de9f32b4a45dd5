/*
 * Registers the battle's layer names and sets which pairs collide.
 */
#include "game/world/weapons/BattlePhysicsLayers.h"

#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_world.h"

namespace varnholt::BattlePhysicsLayers {

void Register() {
    for (const char* name : {kTarget, kRange, kAttack, kLand, kSea})
        engine::PhysicsLayers::GetOrAddLayer(name);
}

void ApplyCollisions(engine::PhysicsWorld& physics) {
    // Makes sure each name has a layer before its number is looked up; repeating it adds no
    // duplicates.
    Register();
    const int target = engine::PhysicsLayers::NameToLayer(kTarget);
    const int range = engine::PhysicsLayers::NameToLayer(kRange);
    const int attack = engine::PhysicsLayers::NameToLayer(kAttack);
    const int land = engine::PhysicsLayers::NameToLayer(kLand);
    const int sea = engine::PhysicsLayers::NameToLayer(kSea);
    for (int layer = 0; layer < engine::PhysicsLayers::kCount; ++layer) {
        // The last argument means ignore, so it is false only for the pairs that should meet.
        physics.IgnoreLayerCollision(range, layer, layer != target);
        // Range against Attack is already ignored by the call above. For Land the condition is
        // false, so shots hit it; for Attack itself it is true, so shots pass each other.
        if (layer != range)
            physics.IgnoreLayerCollision(attack, layer,
                                         layer != target && layer != land && layer != sea);
    }
}

}  // namespace varnholt::BattlePhysicsLayers
