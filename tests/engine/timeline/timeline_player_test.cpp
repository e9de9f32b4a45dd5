/*
 * Drives a timeline player by hand and checks what its clips, markers and stop event report. The
 * fixture holds one asset with one track. A test fills them first, then calls Make for a player
 * with a receiver beside it, then Play and Advance. Markers arrive in the receiver's list and clip
 * events in the log held by the clip, so order and repetition can be compared exactly. The last
 * test lets the world step the players, to compare the two clocks.
 */
#include "engine/timeline/timeline_player.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "timeline_kinds.h"

namespace {

using engine::TimelinePlayState;
using engine::TimelineWrapMode;
using test::NotifiedMarker;
using test::TestCueMarker;

std::unique_ptr<TestCueMarker> Cue(double time, std::string cue) {
    auto m = std::make_unique<TestCueMarker>();
    m->SetTime(time);
    m->cue = std::move(cue);
    return m;
}

// The track takes ownership. The returned pointer is for looking at the clip later and stays valid
// as long as the track keeps it.
template <class Clip>
Clip* AddClip(engine::TimelineTrack& track, double start, double duration) {
    auto clip = std::make_unique<Clip>();
    clip->SetSpan(start, duration);
    Clip* raw = clip.get();
    track.AddClip(std::move(clip));
    return raw;
}

class TimelinePlayerTest : public ::testing::Test {
protected:
    engine::World world;
    std::shared_ptr<engine::TimelineAsset> asset = std::make_shared<engine::TimelineAsset>();
    // Points into the asset, which owns the track.
    engine::TimelineTrack* track = nullptr;
    engine::TimelinePlayer* player = nullptr;
    test::TestCueReceiver* receiver = nullptr;
    // Counts the stopped events of every player the test has made.
    int stops = 0;

    TimelinePlayerTest() {
        auto t = std::make_unique<engine::TimelineTrack>();
        t->SetName("Cues");
        track = t.get();
        asset->AddTrack(std::move(t));
    }
    // A player of the asset as built so far, with a receiver beside it.
    void Make(TimelineWrapMode wrap = TimelineWrapMode::None) {
        // May be called again in the same test: player and receiver then refer to the newest pair,
        // and earlier players go on sharing the asset.
        auto* go = world.CreateGameObject("Player");
        player = go->AddComponent<engine::TimelinePlayer>();
        receiver = go->AddComponent<test::TestCueReceiver>();
        // In manual mode the time moves by Advance, so each test chooses its exact frames.
        player->SetUpdateMode(engine::TimelineUpdateMode::Manual);
        player->SetWrapMode(wrap);
        player->SetTimeline(asset);
        player->stoppedEvent.Subscribe(receiver, [this] { ++stops; });
    }
    std::vector<std::string> Cues() const {
        std::vector<std::string> out;
        for (const NotifiedMarker& m : receiver->received) out.push_back(m.cue);
        return out;
    }
};

// One frame of 0.5 passes three markers held in two lists, the asset's and the track's. They must
// be merged by time, so "c" at 0.4 comes last although it was added first. The marker at 0 counts
// as passed by the first frame.
TEST_F(TimelinePlayerTest, MarkersAJumpedFrameSkipsOverAreAllDeliveredOnceInTimeOrder) {
    asset->AddMarker(Cue(0.4, "c"));
    track->AddMarker(Cue(0, "a"));
    track->AddMarker(Cue(0.2, "b"));
    track->AddMarker(Cue(0.6, "d"));
    asset->SetDuration(1);
    Make();
    auto* second = player->gameObject()->AddComponent<test::TestCueReceiver>();
    player->Play();
    player->Advance(0.5);
    EXPECT_EQ(receiver->received,
              (std::vector<NotifiedMarker>{{"a", 0, "Cues"}, {"b", 0.2, "Cues"}, {"c", 0.4, ""}}));
    EXPECT_EQ(second->received, receiver->received) << "every receiver beside the player";
    // This frame ends on the marker at 0.6 and the next one starts there, and "d" must still
    // arrive once.
    player->Advance(0.1);
    player->Advance(0.1);
    EXPECT_EQ(Cues(), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(player->time(), 0.7);
}

TEST_F(TimelinePlayerTest, AReceiverStoppingThePlayerEndsTheFrameThere) {
    // The cue is the time cut to three characters: 0.1 becomes "0.100000" and then "0.1".
    for (double t : {0.1, 0.2, 0.3}) track->AddMarker(Cue(t, std::to_string(t).substr(0, 3)));
    Make();
    receiver->stopOnCue = "0.2";
    player->Play();
    // This single frame would pass all three markers. The receiver stops the player from inside
    // the delivery of 0.2, so 0.3 must not follow.
    player->Advance(1);
    EXPECT_EQ(Cues(), (std::vector<std::string>{"0.1", "0.2"}));
    EXPECT_EQ(player->state(), TimelinePlayState::Stopped);
    EXPECT_EQ(stops, 1);
}

// The two frames cover 2.25 seconds of a timeline lasting 1. Loop therefore passes the end twice
// and stands at 0.25, having met the marker at 0 three times. None stops and goes back to 0, while
// Hold stays at 1 and still counts as playing.
TEST_F(TimelinePlayerTest, WrapModesAtTheEnd) {
    struct Case {
        TimelineWrapMode wrap;
        TimelinePlayState state;
        double time;
        int stops;
        std::vector<std::string> cues;
    } cases[] = {
        {TimelineWrapMode::None, TimelinePlayState::Stopped, 0, 1, {"0", "mid", "end"}},
        {TimelineWrapMode::Hold, TimelinePlayState::Playing, 1, 0, {"0", "mid", "end"}},
        {TimelineWrapMode::Loop,
         TimelinePlayState::Playing,
         0.25,
         0,
         {"0", "mid", "end", "0", "mid", "end", "0"}},
    };
    track->AddMarker(Cue(0, "0"));
    track->AddMarker(Cue(0.5, "mid"));
    track->AddMarker(Cue(1, "end"));
    asset->SetDuration(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wrap));
        // The fixture lives through all cases, so the count starts again for each.
        stops = 0;
        Make(c.wrap);
        player->Play();
        player->Advance(0.25);
        player->Advance(2);
        EXPECT_EQ(player->state(), c.state);
        EXPECT_DOUBLE_EQ(player->time(), c.time);
        EXPECT_EQ(stops, c.stops);
        EXPECT_EQ(Cues(), c.cues);
        engine::Destroy(player->gameObject());
        // A step of no length lets the world deal with the destroyed object without moving any
        // time.
        world.Step(0);
    }
}

TEST_F(TimelinePlayerTest, HoldKeepsTheLastFrame) {
    // The clip runs from 0.5 to 2.5, but the timeline ends at 1. The four frames land on 0.5, 1, 1
    // and 1, which are 0, 0.5, 0.5 and 0.5 in the clip's own time. While held, the clip is updated
    // each frame but never stopped.
    auto* clip = AddClip<test::TestRecordingClip>(*track, 0.5, 2);
    track->AddMarker(Cue(1, "end"));
    asset->SetDuration(1);
    Make(TimelineWrapMode::Hold);
    player->Play();
    for (int i = 0; i < 4; ++i) player->Advance(0.5);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->time(), 1);
    EXPECT_EQ(Cues(), (std::vector<std::string>{"end"})) << "the end marker fires once";
    EXPECT_EQ(*clip->log, (std::vector<std::string>{"start -", "update 0.00", "update 0.50",
                                                    "update 0.50", "update 0.50"}))
        << "the clip stays on its last frame";
}

TEST_F(TimelinePlayerTest, StopRaisesTheStoppedNotificationOnce) {
    auto* clip = AddClip<test::TestRecordingClip>(*track, 0, 1);
    asset->SetDuration(2);
    Make();
    player->Stop();
    EXPECT_EQ(stops, 0) << "nothing was playing";
    player->Play();
    player->Advance(0.5);
    player->Pause();
    // Stopping a paused player counts as a stop, and the clip gets "stop" without a "resume"
    // before it. The second call finds nothing to stop.
    player->Stop();
    player->Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player->time(), 0);
    EXPECT_EQ(*clip->log, (std::vector<std::string>{"start -", "update 0.50", "pause", "stop"}));

    player->Play();
    player->Advance(1.5);
    player->Restart(0.25);
    EXPECT_EQ(stops, 1) << "a restart moves the time without stopping";
    // From 0.25 this passes the end at 2, so the player stops by itself, and the Stop below adds
    // nothing.
    player->Advance(5);
    EXPECT_EQ(stops, 2) << "reaching the end";
    player->Stop();
    EXPECT_EQ(stops, 2);
}

TEST_F(TimelinePlayerTest, PauseHoldsTheTimeAndResumeGoesOn) {
    auto* clip = AddClip<test::TestRecordingClip>(*track, 0, 2);
    track->AddMarker(Cue(0.7, "late"));
    Make();
    player->Play();
    player->Advance(0.5);
    player->Pause();
    // Were the pause ignored, this would reach 1.5 and deliver the marker at 0.7.
    player->Advance(1);
    EXPECT_EQ(player->time(), 0.5);
    EXPECT_TRUE(Cues().empty());
    // Play on a paused player goes on from 0.5. The clip receives "resume", not a second "start".
    player->Play();
    player->Advance(0.5);
    EXPECT_EQ(Cues(), (std::vector<std::string>{"late"}));
    EXPECT_EQ(*clip->log, (std::vector<std::string>{"start -", "update 0.50", "pause", "resume",
                                                    "update 1.00"}));
}

TEST_F(TimelinePlayerTest, AClipCanHoldTheTimelineByChangingItsRootDuration) {
    // The clip spans 1 to 2. On start it moves the end of the timeline to just before 2 and sets
    // the wrap mode to Hold.
    auto* halt = AddClip<test::TestHaltClip>(*track, 1, 1);
    track->AddMarker(Cue(1.5, "during"));
    track->AddMarker(Cue(3, "after"));
    asset->SetDuration(4);
    Make();
    player->Play();
    // The jump would go far past 4, but the clip changes the duration in the middle of this frame.
    // The player has to notice that at once, or it would deliver "after" and stop.
    player->Advance(10);
    EXPECT_TRUE(player->isPlaying()) << "held inside the clip, not at the end";
    EXPECT_NEAR(player->time(), 2, 1e-9);
    // Staying just below 2 keeps the time inside the clip, which must go on being updated to see
    // that it is released.
    EXPECT_LT(player->time(), 2);
    EXPECT_EQ(Cues(), (std::vector<std::string>{"during"}));
    player->Advance(1);
    EXPECT_EQ(Cues(), (std::vector<std::string>{"during"}));

    *halt->released = true;
    player->Advance(0.1);  // the clip lets go
    // Starting from about 2, this passes the marker at 3. The next full second passes the restored
    // end at 4, where the restored wrap mode stops the player.
    player->Advance(1.5);
    EXPECT_EQ(Cues(), (std::vector<std::string>{"during", "after"}));
    EXPECT_DOUBLE_EQ(player->duration(), 4);
    player->Advance(1);
    EXPECT_EQ(stops, 1);
}

// Both players run the same clip object, so their events end up in one log. The clip stores just
// the name "ship", and each player finds its own object for it.
TEST_F(TimelinePlayerTest, EachPlayerResolvesTheAssetsReferencesThroughItsOwnTable) {
    test::TestRecordingClip* clip = AddClip<test::TestRecordingClip>(*track, 0, 1);
    clip->target.name = "ship";
    Make();
    engine::TimelinePlayer* first = player;
    first->SetReference("ship", world.CreateGameObject("Sloop"));
    Make();
    player->SetReference("ship", world.CreateGameObject("Galleon"));
    first->Play();
    player->Play();
    first->Advance(0.1);
    player->Advance(0.1);
    EXPECT_EQ(*clip->log, (std::vector<std::string>{"start Sloop", "update 0.10", "start Galleon",
                                                    "update 0.10"}));
    // An unknown name resolves to null, which a clip has to expect.
    EXPECT_EQ(first->Resolve("nobody"), nullptr);
}

TEST_F(TimelinePlayerTest, GameTimeStopsWithTheGameAndRealTimeRunsOn) {
    asset->SetDuration(10);
    Make();
    auto* real = world.CreateGameObject("Real")->AddComponent<engine::TimelinePlayer>();
    real->SetTimeline(asset);
    real->SetUpdateMode(engine::TimelineUpdateMode::UnscaledGameTime);
    player->SetUpdateMode(engine::TimelineUpdateMode::GameTime);
    player->Play();
    real->Play();
    // The time scale is a global setting, so it is put back to 1 before the checks, where a
    // failure could not leave other tests with a stopped game.
    engine::Time::SetTimeScale(0);
    world.Step(0.5f);
    world.Step(0.5f);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(player->time(), 0);
    EXPECT_NEAR(real->time(), 1, 1e-6);
}

}  // namespace
