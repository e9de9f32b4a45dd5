// Where a spawn point stands in its cycle.
#pragma once

namespace varnholt {
enum class eSpawnStatus { None = 0, Spawning = 1, Occupied = 2, Respawning = 3 };
}  // namespace varnholt
