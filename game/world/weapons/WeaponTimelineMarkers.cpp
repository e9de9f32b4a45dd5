/*
 * Registers the two weapon markers with reflection, each on top of the engine's marker base, so
 * that timeline data can name their types and fill their fields; WorldUnitWeapon acts on them when
 * the director notifies it.
 */
#include "game/world/weapons/WeaponTimelineMarkers.h"

#include "engine/timeline/timeline_reflection.h"

namespace varnholt {

void TimelineWeaponTriggerMarker::Reflect(engine::Reflector<TimelineWeaponTriggerMarker>& r) {
    r.Name("TimelineWeaponTriggerMarker")
        .Base<engine::TimelineMarker>()
        .Field("weaponTriggers", &TimelineWeaponTriggerMarker::weaponTriggers);
}

void TimelineWeaponAimerPauseMarker::Reflect(engine::Reflector<TimelineWeaponAimerPauseMarker>& r) {
    r.Name("TimelineWeaponAimerPauseMarker")
        .Base<engine::TimelineMarker>()
        .Field("isPaused", &TimelineWeaponAimerPauseMarker::isPaused)
        .Field("weaponAimers", &TimelineWeaponAimerPauseMarker::weaponAimers);
}

}  // namespace varnholt
