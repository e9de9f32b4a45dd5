// Receivers beside a timeline player: named cues raised as an event (spawn effects wait for
// "RequestSpawn" and "Finished"), treasure spawn markers carried out, and every notification
// forwarded to authored callbacks.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/timeline/timeline_player.h"

namespace varnholt {

class TimelineIdReceiver : public engine::Component, public engine::TimelineReceiver {
public:
    static void Reflect(engine::Reflector<TimelineIdReceiver>& r);
    engine::Event<std::string> notifyEvent;
    void OnNotify(engine::TimelinePlayer& origin, const engine::TimelineMarker& marker,
                  const engine::TimelineTrack* track) override;
};

class TimelineItemSpawnReceiver : public engine::Component, public engine::TimelineReceiver {
public:
    static void Reflect(engine::Reflector<TimelineItemSpawnReceiver>& r);
    void OnNotify(engine::TimelinePlayer& origin, const engine::TimelineMarker& marker,
                  const engine::TimelineTrack* track) override;
};

class TimelineOnNotifyEvent : public engine::Component, public engine::TimelineReceiver {
public:
    static void Reflect(engine::Reflector<TimelineOnNotifyEvent>& r);
    engine::Event<engine::TimelinePlayer*, const engine::TimelineMarker*,
                  const engine::TimelineTrack*>
        onNotifyEvent;
    void OnNotify(engine::TimelinePlayer& origin, const engine::TimelineMarker& marker,
                  const engine::TimelineTrack* track) override {
        onNotifyEvent.Invoke(&origin, &marker, track);
    }
};

}  // namespace varnholt
