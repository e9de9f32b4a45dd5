// The layers ships, ranges and shots live on, and which of them meet. Hulls and their hit
// volumes are "Target"; the trigger volumes that measure a range (targeting) are "Range" and
// meet only targets, so ranges never count each other or shots; shots and shock rings are
// "Attack" and meet only targets, "Land" and the "Sea" (whose volume splashes where a shot
// falls in), so they fly through ranges, treasure and each other.
#pragma once

namespace engine {
class PhysicsWorld;
}

namespace varnholt::BattlePhysicsLayers {

inline constexpr const char* kTarget = "Target";
inline constexpr const char* kRange = "Range";
inline constexpr const char* kAttack = "Attack";
inline constexpr const char* kLand = "Land";
inline constexpr const char* kSea = "Sea";

// Names the layers; before any file that uses them is read.
void Register();
// The collision matrix of a battle's physics world.
void ApplyCollisions(engine::PhysicsWorld& physics);

}  // namespace varnholt::BattlePhysicsLayers
