// A timeline as authored in a file: a root duration, tracks of clips, and markers on the tracks
// or on the timeline itself. The asset is shared and never changes while it plays; whatever a
// clip keeps while it runs lives in a behaviour that each playing instance makes for itself.
//
//   { "duration": 4,
//     "markers": [ { "$type": "CueMarker", "time": 0.5, "cue": "RequestSpawn" } ],
//     "tracks": [
//       { "name": "Shots", "clips": [ { "$type": "ShotClip", "start": 1, "duration": 2,
//                                       "shot": "harbourShot" } ],
//         "markers": [ { "$type": "CueMarker", "time": 3.9, "cue": "Finished" } ] } ] }
//
// Tracks, clips and markers are polymorphic records: "$type" names a kind registered with
// engine::RegisterType (a bare track or marker is the base kind; clips always name theirs).
// A duration of 0 or less means "up to the last clip end or marker".
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

template <class T>
class Reflector;
class TimelinePlayer;

// A point in time that playback reports to the receivers beside the player (see
// TimelineReceiver) when it passes it.
class TimelineMarker {
public:
    static void Reflect(Reflector<TimelineMarker>& r);
    virtual ~TimelineMarker() = default;
    double time() const { return _time; }
    void SetTime(double t) { _time = t; }

private:
    double _time = 0;
};

// What one playing instance does while a clip's span is playing. Clip times run from 0 at the
// clip's start.
class TimelineClipBehaviour {
public:
    virtual ~TimelineClipBehaviour() = default;
    virtual void OnStart(TimelinePlayer& /*player*/) {}
    virtual void OnUpdate(TimelinePlayer& /*player*/, double /*clipTime*/) {}
    // Leaving the span, or the player stopping, restarting or going away.
    virtual void OnStop(TimelinePlayer& /*player*/) {}
    virtual void OnPause(TimelinePlayer& /*player*/) {}
    virtual void OnResume(TimelinePlayer& /*player*/) {}
};

// A span of a track; a kind of clip says what happens during it through its behaviour.
class TimelineClip {
public:
    static void Reflect(Reflector<TimelineClip>& r);
    virtual ~TimelineClip() = default;
    double start() const { return _start; }
    double duration() const { return _duration; }
    double end() const { return _start + _duration; }
    void SetSpan(double start, double duration) {
        _start = start;
        _duration = duration;
    }
    // The behaviour of one playing instance; null when the clip needs none there.
    virtual std::unique_ptr<TimelineClipBehaviour> CreateBehaviour(
        TimelinePlayer& player) const = 0;

private:
    double _start = 0;
    double _duration = 1;
};

class TimelineTrack {
public:
    static void Reflect(Reflector<TimelineTrack>& r);
    virtual ~TimelineTrack() = default;
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // A muted track's clips and markers are skipped.
    bool muted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }
    const std::vector<std::unique_ptr<TimelineClip>>& clips() const { return _clips; }
    const std::vector<std::unique_ptr<TimelineMarker>>& markers() const { return _markers; }
    void AddClip(std::unique_ptr<TimelineClip> clip) { _clips.push_back(std::move(clip)); }
    void AddMarker(std::unique_ptr<TimelineMarker> m) { _markers.push_back(std::move(m)); }
    // A kind of track may shape its clips' behaviours (the clip's own by default).
    virtual std::unique_ptr<TimelineClipBehaviour> CreateClipBehaviour(
        const TimelineClip& clip, TimelinePlayer& player) const {
        return clip.CreateBehaviour(player);
    }

private:
    std::string _name;
    bool _muted = false;
    std::vector<std::unique_ptr<TimelineClip>> _clips;
    std::vector<std::unique_ptr<TimelineMarker>> _markers;
};

class TimelineAsset {
public:
    static void Reflect(Reflector<TimelineAsset>& r);
    // The authored duration, or when that is 0 or less the last clip end or marker time.
    double duration() const;
    void SetDuration(double seconds) { _duration = seconds; }
    const std::vector<std::unique_ptr<TimelineTrack>>& tracks() const { return _tracks; }
    // Markers on the timeline itself, outside any track.
    const std::vector<std::unique_ptr<TimelineMarker>>& markers() const { return _markers; }
    void AddTrack(std::unique_ptr<TimelineTrack> t) { _tracks.push_back(std::move(t)); }
    void AddMarker(std::unique_ptr<TimelineMarker> m) { _markers.push_back(std::move(m)); }

private:
    double _duration = 0;
    std::vector<std::unique_ptr<TimelineTrack>> _tracks;
    std::vector<std::unique_ptr<TimelineMarker>> _markers;
};

// A scene object named by a timeline asset, found through the reference table of the player
// that plays it (TimelinePlayer::Resolve), so one asset serves many scenes. Authored as the
// entry's name: "shot": "harbourShot".
struct TimelineReference {
    std::string name;
};

}  // namespace engine
