/*
 * Gives the script markers and receivers their authored names and carries out the notifications. A
 * player hands a marker to OnNotify, where each receiver here picks out its own marker class by
 * dynamic_cast and ignores the others. The id receiver passes the cue on as an event, while the
 * item receiver acts on a spawn point directly.
 */
#include "engine/assets/reflection.h"
#include "engine/timeline/timeline_reflection.h"
#include "game/world/items/WorldItemSpawnPoint.h"
#include "game/world/scripting/TimelineScriptMarkers.h"
#include "game/world/scripting/TimelineScriptReceivers.h"

namespace varnholt {

void TimelineIdMarker::Reflect(engine::Reflector<TimelineIdMarker>& r) {
    // The names given here are the "$type" and the keys used in timeline files, so renaming one
    // breaks the files that use it.
    r.Name("TimelineIdMarker")
        .Base<engine::TimelineMarker>()
        .Field("triggerId", &TimelineIdMarker::triggerId);
}

void TimelineItemSpawnMarker::Reflect(engine::Reflector<TimelineItemSpawnMarker>& r) {
    r.Name("TimelineItemSpawnMarker")
        .Base<engine::TimelineMarker>()
        .Field("itemSpawnPoint", &TimelineItemSpawnMarker::itemSpawnPoint);
}

void TimelineIdReceiver::Reflect(engine::Reflector<TimelineIdReceiver>& r) {
    r.Name("TimelineIdReceiver").Event("notifyEvent", &TimelineIdReceiver::notifyEvent);
}

void TimelineIdReceiver::OnNotify(engine::TimelinePlayer&, const engine::TimelineMarker& marker,
                                  const engine::TimelineTrack*) {
    // Listeners get just the id string, so they must tell cues apart by its text. A marker with no
    // authored triggerId raises an empty string.
    if (const auto* id = dynamic_cast<const TimelineIdMarker*>(&marker))
        notifyEvent.Invoke(id->triggerId);
}

void TimelineItemSpawnReceiver::Reflect(engine::Reflector<TimelineItemSpawnReceiver>& r) {
    r.Name("TimelineItemSpawnReceiver");
}

void TimelineItemSpawnReceiver::OnNotify(engine::TimelinePlayer& origin,
                                         const engine::TimelineMarker& marker,
                                         const engine::TimelineTrack*) {
    // The reference is looked up in the table of the player that raised the marker, so one marker
    // can mean different points under different players. An unresolved reference leaves the marker
    // without effect.
    if (const auto* spawn = dynamic_cast<const TimelineItemSpawnMarker*>(&marker))
        if (auto* point = origin.Resolve<WorldItemSpawnPoint>(spawn->itemSpawnPoint))
            point->SetActive(false);
}

void TimelineOnNotifyEvent::Reflect(engine::Reflector<TimelineOnNotifyEvent>& r) {
    r.Name("TimelineOnNotifyEvent").Event("onNotifyEvent", &TimelineOnNotifyEvent::onNotifyEvent);
}

}  // namespace varnholt
