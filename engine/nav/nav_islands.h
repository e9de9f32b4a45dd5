// Island footprints taken from an arena's static colliders, so the navigation mesh and the
// physics world describe the same land.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/nav/nav_mesh.h"

namespace engine {

class World;
class Collider;

// The outline where a collider meets the sea plane at `seaHeight`; empty when it does not reach
// the plane. Boxes, spheres, capsules and convex meshes give one convex outline; a triangle
// mesh gives one outline per loop where its surface crosses the plane (water enclosed by one
// mesh counts as land).
std::vector<NavIsland> ColliderFootprints(const Collider& collider, float seaHeight,
                                          int circleSegments = 32);

// The footprints of every switched-on, solid, static collider (no body above it) on a layer of
// `layerMask`, in hierarchy order.
std::vector<NavIsland> CollectIslandFootprints(const World& world, uint32_t layerMask,
                                               float seaHeight, int circleSegments = 32);

}  // namespace engine
