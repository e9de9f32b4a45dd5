// Holding a cut-scene at a point: while a halt clip plays, the timeline's root duration is cut
// to the halt time and its wrap mode set to Hold, so it stops advancing there and holds its
// last frame. Once the halt is no longer required (a dialogue has closed, for one) the duration
// and wrap mode go back and the timeline runs on from where it held. Pausing at the held point,
// or stopping, removes the halt as well.
//
//   { "$type": "TimelineHaltPlayableClip", "start": 3, "duration": 1, "haltDuration": 3.9 }
//
// A plain halt clip holds until its timeline is stopped.
#pragma once

#include <memory>

#include "engine/timeline/timeline_asset.h"
#include "engine/timeline/timeline_player.h"

namespace varnholt {

class TimelineHaltPlayableBehaviour : public engine::TimelineClipBehaviour {
public:
    static constexpr double kHaltTolerance = 0.0001;

    TimelineHaltPlayableBehaviour(engine::TimelinePlayer& director, double haltDuration)
        : haltDuration(haltDuration), _director(&director) {}

    bool isHalted() const { return _isHalted; }

    void OnStart(engine::TimelinePlayer& player) override;
    void OnUpdate(engine::TimelinePlayer& player, double clipTime) override;
    void OnPause(engine::TimelinePlayer& player) override;
    void OnStop(engine::TimelinePlayer& player) override;

    bool requireHalt = false;
    double haltDuration = 0;
    double previousDuration = 0;
    engine::TimelineWrapMode prevWrapMode = engine::TimelineWrapMode::None;

protected:
    void RemoveHalt(engine::TimelinePlayer& player);

private:
    engine::Ref<engine::TimelinePlayer> _director;
    bool _isHalted = false;
};

class TimelineHaltPlayableClip : public engine::TimelineClip {
public:
    static void Reflect(engine::Reflector<TimelineHaltPlayableClip>& r);
    // Just inside the clip's end when not authored.
    double haltDuration() const;
    // The time just inside a clip's end, where a halt holds while the clip still plays.
    static double JustInsideEnd(const engine::TimelineClip& clip);
    std::unique_ptr<engine::TimelineClipBehaviour> CreateBehaviour(
        engine::TimelinePlayer& player) const override;

private:
    double _haltDuration = 0;
};

}  // namespace varnholt
