// Markers a cut-scene raises for the battle: a named cue, and treasure placed at a spawn point
// of the playing timeline's reference table. The receivers beside the player act on them.
//
//   { "$type": "TimelineIdMarker", "time": 1.5, "triggerId": "RequestSpawn" }
//   { "$type": "TimelineItemSpawnMarker", "time": 2, "itemSpawnPoint": "chestPoint" }
#pragma once

#include <string>

#include "engine/timeline/timeline_asset.h"

namespace varnholt {

class TimelineIdMarker : public engine::TimelineMarker {
public:
    static void Reflect(engine::Reflector<TimelineIdMarker>& r);
    std::string triggerId;
};

class TimelineItemSpawnMarker : public engine::TimelineMarker {
public:
    static void Reflect(engine::Reflector<TimelineItemSpawnMarker>& r);
    engine::TimelineReference itemSpawnPoint;
};

}  // namespace varnholt
