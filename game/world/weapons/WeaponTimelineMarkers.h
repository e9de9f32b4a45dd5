// Markers of a weapon's firing timeline. The references name entries of the playing
// director's reference table (the weapon's cannons and aimers), so one timeline serves every
// ship that carries the weapon.
//
//   { "$type": "TimelineWeaponTriggerMarker", "time": 0.2, "weaponTriggers": ["cannonA"] }
//   { "$type": "TimelineWeaponAimerPauseMarker", "time": 0, "isPaused": true,
//     "weaponAimers": ["mountA", "mountB"] }
#pragma once

#include <vector>

#include "engine/timeline/timeline_asset.h"

namespace varnholt {

// Fires the named attack triggers, in list order.
class TimelineWeaponTriggerMarker : public engine::TimelineMarker {
public:
    static void Reflect(engine::Reflector<TimelineWeaponTriggerMarker>& r);
    std::vector<engine::TimelineReference> weaponTriggers;
};

// Pauses (or resumes) the named aimers.
class TimelineWeaponAimerPauseMarker : public engine::TimelineMarker {
public:
    static void Reflect(engine::Reflector<TimelineWeaponAimerPauseMarker>& r);
    bool isPaused = true;
    std::vector<engine::TimelineReference> weaponAimers;
};

}  // namespace varnholt
