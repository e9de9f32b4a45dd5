// Track, clip and marker kinds of the tests, registered as a game registers its own: a marker
// carrying a cue, a clip recording what happens to it, a clip that holds the timeline until
// released, and a receiver writing down every marker.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/timeline/timeline_player.h"
#include "engine/timeline/timeline_reflection.h"

namespace test {

class TestCueMarker : public engine::TimelineMarker {
public:
    static void Reflect(engine::Reflector<TestCueMarker>& r) {
        r.Name("TestCueMarker").Base<engine::TimelineMarker>().Field("cue", &TestCueMarker::cue);
    }
    std::string cue;
};

// Appends "start", "update <clip time>", "stop", "pause", "resume" and the name of the object
// its reference resolves to (at start) to `log`.
class TestRecordingClip : public engine::TimelineClip {
public:
    static void Reflect(engine::Reflector<TestRecordingClip>& r) {
        r.Name("TestRecordingClip")
            .Base<engine::TimelineClip>()
            .Field("target", &TestRecordingClip::target);
    }
    engine::TimelineReference target;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();

    std::unique_ptr<engine::TimelineClipBehaviour> CreateBehaviour(
        engine::TimelinePlayer&) const override {
        struct Behaviour : engine::TimelineClipBehaviour {
            const TestRecordingClip* clip;
            explicit Behaviour(const TestRecordingClip* c) : clip(c) {}
            void OnStart(engine::TimelinePlayer& p) override {
                engine::GameObject* o = p.Resolve<engine::GameObject>(clip->target);
                clip->log->push_back("start " + (o ? o->name() : std::string("-")));
            }
            void OnUpdate(engine::TimelinePlayer&, double t) override {
                clip->log->push_back("update " + std::to_string(t).substr(0, 4));
            }
            void OnStop(engine::TimelinePlayer&) override { clip->log->push_back("stop"); }
            void OnPause(engine::TimelinePlayer&) override { clip->log->push_back("pause"); }
            void OnResume(engine::TimelinePlayer&) override { clip->log->push_back("resume"); }
        };
        return std::make_unique<Behaviour>(this);
    }
};

// While it plays, the timeline holds just inside the clip's end (root duration shortened,
// wrap mode Hold) until `released`; then both come back and the timeline runs on.
class TestHaltClip : public engine::TimelineClip {
public:
    static void Reflect(engine::Reflector<TestHaltClip>& r) {
        r.Name("TestHaltClip").Base<engine::TimelineClip>();
    }
    std::shared_ptr<bool> released = std::make_shared<bool>(false);

    std::unique_ptr<engine::TimelineClipBehaviour> CreateBehaviour(
        engine::TimelinePlayer&) const override {
        struct Behaviour : engine::TimelineClipBehaviour {
            const TestHaltClip* clip;
            double previousDuration = 0;
            engine::TimelineWrapMode previousWrap = engine::TimelineWrapMode::None;
            bool halting = false;
            explicit Behaviour(const TestHaltClip* c) : clip(c) {}
            void OnStart(engine::TimelinePlayer& p) override {
                halting = true;
                previousDuration = p.duration();
                previousWrap = p.wrapMode();
                p.SetDuration(clip->end() - 1e-12);
                p.SetWrapMode(engine::TimelineWrapMode::Hold);
            }
            void OnUpdate(engine::TimelinePlayer& p, double) override {
                if (!halting || !*clip->released) return;
                halting = false;
                p.SetDuration(previousDuration);
                p.SetWrapMode(previousWrap);
            }
        };
        return std::make_unique<Behaviour>(this);
    }
};

struct NotifiedMarker {
    std::string cue;  // empty for a plain marker
    double time;
    std::string track;  // empty for the timeline's own markers
    bool operator==(const NotifiedMarker&) const = default;
};

class TestCueReceiver : public engine::Component, public engine::TimelineReceiver {
public:
    std::vector<NotifiedMarker> received;
    std::string stopOnCue;  // stops the player when this cue arrives

    void OnNotify(engine::TimelinePlayer& origin, const engine::TimelineMarker& marker,
                  const engine::TimelineTrack* track) override {
        auto* cue = dynamic_cast<const TestCueMarker*>(&marker);
        received.push_back({cue ? cue->cue : "", marker.time(), track ? track->name() : ""});
        if (cue && cue->cue == stopOnCue) origin.Stop();
    }
};

inline bool RegisterTestTimelineKinds() {
    engine::RegisterType<TestCueMarker>();
    engine::RegisterType<TestRecordingClip>();
    engine::RegisterType<TestHaltClip>();
    return true;
}

}  // namespace test
