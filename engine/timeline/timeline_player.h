// Plays a timeline asset on its object: time advances on game time, real time or by hand;
// clips run their behaviours while their spans play; every marker that playback passes is
// reported, in time order and once, to each receiver among the player's object's components,
// also when one frame jumps over several.
//
// Ends, by wrap mode, when the time reaches the root duration:
//   None  the player stops (time back to 0) and raises stoppedEvent;
//   Hold  the time stays at the end and the last frame holds, still playing;
//   Loop  the time wraps to 0 and the markers fire again on every pass.
// stoppedEvent is raised once per stop: on reaching the end under None, or on Stop while
// playing or paused. Restart and SetTime move the time without stopping.
//
// The root duration starts as the asset's and may be changed while playing (a clip can hold
// the timeline at a point by shortening it under Hold). A clip that starts during a frame can
// change it before the frame's later markers are reached.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/timeline/timeline_asset.h"

namespace engine {

enum class TimelineWrapMode { None, Hold, Loop };
enum class TimelineUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class TimelinePlayState { Stopped, Playing, Paused };

// A component beside a player that wants its markers. `track` is null for markers on the
// timeline itself.
class TimelineReceiver {
public:
    virtual ~TimelineReceiver() = default;
    virtual void OnNotify(TimelinePlayer& origin, const TimelineMarker& marker,
                          const TimelineTrack* track) = 0;
};

// One row of a player's reference table.
struct TimelineReferenceEntry {
    static void Reflect(Reflector<TimelineReferenceEntry>& r);
    std::string name;
    Ref<GameObject> object;
};

class TimelinePlayer : public Component {
public:
    static void Reflect(Reflector<TimelinePlayer>& r);
    TimelinePlayer();
    ~TimelinePlayer() override;

    const TimelineAsset* timeline() const { return _timeline.get(); }
    // Stops whatever played (raising stoppedEvent if it was playing) and takes the new asset,
    // with its duration as the root duration.
    void SetTimeline(std::shared_ptr<const TimelineAsset> timeline);

    TimelineWrapMode wrapMode() const { return _wrapMode; }
    void SetWrapMode(TimelineWrapMode mode) { _wrapMode = mode; }
    TimelineUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(TimelineUpdateMode mode) { _updateMode = mode; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    TimelinePlayState state() const { return _state; }
    bool isPlaying() const { return _state == TimelinePlayState::Playing; }
    double time() const { return _time; }
    double duration() const { return _duration; }
    void SetDuration(double seconds) { _duration = seconds; }

    // From the current time (0 after a stop); resumes when paused.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    // Plays from `time`; a marker exactly there fires.
    void Restart(double time = 0);
    // Moves the time without firing the markers in between; a marker exactly there fires on
    // the next advance.
    void SetTime(double time);
    // Moves a playing timeline on by `seconds`; what Update does with the frame's time.
    void Advance(double seconds);

    // The reference table: scene objects by the names the asset uses.
    GameObject* Resolve(std::string_view name) const;
    template <class T>
    T* Resolve(const TimelineReference& reference) const {
        GameObject* object = Resolve(reference.name);
        if constexpr (std::is_same_v<T, GameObject>)
            return object;
        else
            return object ? object->GetComponent<T>() : nullptr;
    }
    void SetReference(std::string name, GameObject* object);

    Event<> stoppedEvent;

protected:
    void Awake() override { Bind(); }
    void Start() override {
        if (_playOnAwake) Play();
    }
    void Update() override;
    void OnDestroy() override { StopClips(); }

private:
    struct ClipSlot {
        const TimelineClip* clip;
        std::unique_ptr<TimelineClipBehaviour> behaviour;
        bool started = false;
    };
    struct MarkerSlot {
        const TimelineMarker* marker;
        const TimelineTrack* track;
    };

    void Bind();
    // Runs the markers and clip starts in (from, to] ([from, to] with `fromIncluded`), in time
    // order; false when a receiver or clip stopped, paused or moved the playback.
    bool PassEvents(double from, double& to, double requested, bool fromIncluded);
    void UpdateClips();
    void StopClips();
    void Deliver(const MarkerSlot& slot);
    double EndOfPass(double requested) const;

    std::shared_ptr<const TimelineAsset> _timeline;
    TimelineWrapMode _wrapMode = TimelineWrapMode::None;
    TimelineUpdateMode _updateMode = TimelineUpdateMode::GameTime;
    bool _playOnAwake = false;
    std::vector<TimelineReferenceEntry> _references;

    TimelinePlayState _state = TimelinePlayState::Stopped;
    double _time = 0;
    double _duration = 0;
    bool _fromIncluded = false;        // the next advance fires a marker at the current time
    unsigned _generation = 0;          // bumped whenever playback is stopped or moved
    std::vector<ClipSlot> _clips;      // by start time
    std::vector<MarkerSlot> _markers;  // by time, ties in authored order
    std::vector<TimelineReceiver*> _receivers;
};

}  // namespace engine
