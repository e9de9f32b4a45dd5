/*
 * Turns elapsed seconds into clip callbacks and marker notifications. Binding flattens the asset's
 * unmuted tracks into two lists sorted by time. An advance walks both lists up to the new time,
 * then starts, stops and updates clips according to where the time has landed. Callbacks may stop
 * or move the player midway, so the advancing code compares a generation counter taken beforehand
 * and gives up when it has changed.
 */
#include "engine/timeline/timeline_player.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Shorter loops are held instead, so a frame can never spin through countless passes.
constexpr double kShortestLoop = 1e-4;
}  // namespace

TimelinePlayer::TimelinePlayer() = default;
TimelinePlayer::~TimelinePlayer() = default;

void TimelinePlayer::SetTimeline(std::shared_ptr<const TimelineAsset> timeline) {
    // The slots point into the old asset, so running clips get their OnStop before it is let go.
    Stop();
    _timeline = std::move(timeline);
    Bind();
}

// Root markers go in before track markers, and the stable sort keeps that order for equal times: a
// root marker at 2 is delivered before a track's marker at 2. Muting is read here, so a later
// change counts from the next bind. A clip whose behaviour is null gets no slot.
void TimelinePlayer::Bind() {
    _clips.clear();
    _markers.clear();
    _duration = _timeline ? _timeline->duration() : 0;
    if (!_timeline) return;
    for (const auto& m : _timeline->markers()) _markers.push_back({m.get(), nullptr});
    for (const auto& track : _timeline->tracks()) {
        if (track->muted()) continue;
        for (const auto& m : track->markers()) _markers.push_back({m.get(), track.get()});
        for (const auto& clip : track->clips())
            if (auto behaviour = track->CreateClipBehaviour(*clip, *this))
                _clips.push_back({clip.get(), std::move(behaviour)});
    }
    std::stable_sort(_markers.begin(), _markers.end(), [](const auto& a, const auto& b) {
        return a.marker->time() < b.marker->time();
    });
    std::stable_sort(_clips.begin(), _clips.end(), [](const auto& a, const auto& b) {
        return a.clip->start() < b.clip->start();
    });
}

void TimelinePlayer::Play() {
    if (!_timeline) return;
    if (_state == TimelinePlayState::Paused) return Resume();
    if (_state == TimelinePlayState::Stopped) {
        _state = TimelinePlayState::Playing;
        // Lets a marker or clip start lying exactly on the current time, such as 0, count in the
        // first advance.
        _fromIncluded = true;
    }
}

void TimelinePlayer::Pause() {
    if (_state != TimelinePlayState::Playing) return;
    _state = TimelinePlayState::Paused;
    for (ClipSlot& slot : _clips)
        if (slot.started) slot.behaviour->OnPause(*this);
}

void TimelinePlayer::Resume() {
    if (_state != TimelinePlayState::Paused) return;
    _state = TimelinePlayState::Playing;
    for (ClipSlot& slot : _clips)
        if (slot.started) slot.behaviour->OnResume(*this);
}

void TimelinePlayer::Stop() {
    if (_state == TimelinePlayState::Stopped) return;
    StopClips();
    _state = TimelinePlayState::Stopped;
    _time = 0;
    _fromIncluded = false;
    ++_generation;
    // Raised last, so a listener sees a stopped player at time 0 and may start it again.
    stoppedEvent.Invoke();
}

void TimelinePlayer::Restart(double time) {
    if (!_timeline) return;
    StopClips();
    _time = std::max(0.0, time);
    _state = TimelinePlayState::Playing;
    _fromIncluded = true;
    // Makes an advance that is under way return instead of carrying on from the old time.
    ++_generation;
}

void TimelinePlayer::SetTime(double time) {
    // Running clips are left alone here; the next advance compares their spans with the new time
    // and stops those that no longer contain it.
    _time = std::max(0.0, time);
    _fromIncluded = true;
    ++_generation;
}

void TimelinePlayer::Update() {
    switch (_updateMode) {
        case TimelineUpdateMode::GameTime: Advance(Time::deltaTime()); break;
        case TimelineUpdateMode::UnscaledGameTime: Advance(Time::unscaledDeltaTime()); break;
        case TimelineUpdateMode::Manual: break;
    }
}

// Caps a pass at the root duration, with a negative duration counting as 0.
double TimelinePlayer::EndOfPass(double requested) const {
    return std::min(requested, std::max(0.0, _duration));
}

// Splits the step into passes. Under Loop with duration 4, time 3.5 and 5 seconds, requested is
// 8.5: the passes run from 3.5 to 4, from 0 to 4 and from 0 to 0.5.
void TimelinePlayer::Advance(double seconds) {
    if (_state != TimelinePlayState::Playing) return;
    double requested = _time + std::max(0.0, seconds);
    bool fromIncluded = std::exchange(_fromIncluded, false);
    while (true) {
        unsigned generation = _generation;
        double to = EndOfPass(requested);
        if (!PassEvents(_time, to, requested, fromIncluded)) return;
        _time = to;
        UpdateClips();
        if (_generation != generation || _state != TimelinePlayState::Playing) return;
        // Landing exactly on the duration counts as the end: under Loop it wraps with 0 left and
        // at once runs what lies at 0.
        if (requested < _duration) return;
        if (_wrapMode == TimelineWrapMode::None) return Stop();
        if (_wrapMode == TimelineWrapMode::Hold || _duration < kShortestLoop) {
            // Set again because a clip's update may have changed the duration since the pass
            // began.
            _time = std::max(0.0, _duration);
            return;
        }
        requested -= _duration;
        // Clears the started flags, so that clips get OnStart again in the next pass.
        StopClips();
        _time = 0;
        fromIncluded = true;
    }
}

bool TimelinePlayer::PassEvents(double from, double& to, double requested, bool fromIncluded) {
    auto after = [&](double t) { return fromIncluded ? t >= from : t > from; };
    // Both lists are sorted by time.
    auto marker = std::partition_point(_markers.begin(), _markers.end(), [&](const MarkerSlot& s) {
        return !after(s.marker->time());
    });
    auto clip = std::partition_point(_clips.begin(), _clips.end(),
                                     [&](const ClipSlot& s) { return !after(s.clip->start()); });
    const unsigned generation = _generation;
    auto interrupted = [&] {
        return _generation != generation || _state != TimelinePlayState::Playing;
    };
    while (true) {
        bool haveMarker = marker != _markers.end() && marker->marker->time() <= to;
        bool haveClip = clip != _clips.end() && clip->clip->start() <= to;
        if (!haveMarker && !haveClip) return true;
        // A clip starting with a marker goes first: it may hold the timeline before it.
        if (haveClip && (!haveMarker || clip->clip->start() <= marker->marker->time())) {
            ClipSlot& slot = *clip++;
            if (slot.started) continue;
            // The callback sees the time of its own event, not the end of the frame.
            _time = slot.clip->start();
            slot.started = true;
            slot.behaviour->OnStart(*this);
            if (interrupted()) return false;
            // The clip may have changed the duration. If a clip at 2 shortens it to 2 during a
            // pass up to 2.5, `to` drops to 2 and a marker at 2.2 is not reached.
            to = EndOfPass(requested);
        } else {
            _time = marker->marker->time();
            Deliver(*marker++);
            if (interrupted()) return false;
        }
    }
}

// Spans include their start but not their end. A clip that one step jumps over entirely was
// started by PassEvents and is stopped here without an update.
void TimelinePlayer::UpdateClips() {
    const unsigned generation = _generation;
    for (ClipSlot& slot : _clips) {
        bool active = slot.clip->start() <= _time && _time < slot.clip->end();
        if (active && !slot.started) {
            // Reached when playback was moved into the middle of a span, whose start PassEvents
            // therefore did not cross.
            slot.started = true;
            slot.behaviour->OnStart(*this);
        } else if (!active && slot.started) {
            slot.started = false;
            slot.behaviour->OnStop(*this);
        }
        if (_generation != generation) return;
        if (active && slot.started) slot.behaviour->OnUpdate(*this, _time - slot.clip->start());
        if (_generation != generation) return;
    }
}

void TimelinePlayer::StopClips() {
    // The flag is cleared before the call, so a nested stop from inside OnStop does not stop the
    // same clip twice.
    for (ClipSlot& slot : _clips)
        if (std::exchange(slot.started, false)) slot.behaviour->OnStop(*this);
}

void TimelinePlayer::Deliver(const MarkerSlot& slot) {
    // Gathered afresh: receivers may come and go between markers.
    std::vector<TimelineReceiver*> receivers;
    gameObject()->GetComponents(receivers);
    for (TimelineReceiver* receiver : receivers)
        receiver->OnNotify(*this, *slot.marker, slot.track);
}

GameObject* TimelinePlayer::Resolve(std::string_view name) const {
    // With duplicate names the first row wins; an unknown name gives null.
    for (const TimelineReferenceEntry& entry : _references)
        if (entry.name == name) return entry.object.get();
    return nullptr;
}

void TimelinePlayer::SetReference(std::string name, GameObject* object) {
    for (TimelineReferenceEntry& entry : _references)
        if (entry.name == name) {
            entry.object = Ref<GameObject>(object);
            return;
        }
    _references.push_back({std::move(name), Ref<GameObject>(object)});
}

}  // namespace engine
