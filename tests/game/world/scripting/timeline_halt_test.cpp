// A halt clip holds its timeline just inside the clip's end; pausing there or stopping gives
// the timeline back its own duration and wrap mode.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/timeline/timeline_player.h"
#include "game/world/scripting/TimelineHaltPlayable.h"
#include "tests/game/world/scripting/scripting_fixture.h"

namespace scripting_test {
namespace {

using engine::TimelineWrapMode;

class TimelineHalt : public ScriptingTest {
protected:
    // The clip spans second 1 to second 2 of a timeline four seconds long. Playing for three
    // seconds would reach 3.0 without a halt, so each test starts with the timeline already held
    // at the clip's end and still short of its own.
    void SetUp() override {
        auto clip = std::make_unique<varnholt::TimelineHaltPlayableClip>();
        clip->SetSpan(1, 1);
        auto track = std::make_unique<engine::TimelineTrack>();
        track->AddClip(std::move(clip));
        auto timeline = std::make_shared<engine::TimelineAsset>();
        timeline->SetDuration(4);
        timeline->AddTrack(std::move(track));
        player = world.CreateGameObject("Cutscene")->AddComponent<engine::TimelinePlayer>();
        player->SetTimeline(timeline);
        player->stoppedEvent.Subscribe([this] { ++stops; });
        player->Play();
        Seconds(3);
    }
    engine::TimelinePlayer* player = nullptr;
    int stops = 0;
};

TEST_F(TimelineHalt, HoldsJustInsideTheClipsEnd) {
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 2.0, 1e-9);
    // The tolerance above would also accept exactly 2.0, so this strict comparison is what pins
    // the hold to the inside of the clip.
    EXPECT_LT(player->time(), 2.0);
    EXPECT_EQ(player->wrapMode(), TimelineWrapMode::Hold);
    // Two more seconds from 2.0 would reach the timeline's end at 4.0, so a hold that let go would
    // show as a changed time or a counted stop.
    Seconds(2);
    EXPECT_NEAR(player->time(), 2.0, 1e-9) << "still held";
    EXPECT_EQ(stops, 0);
}

TEST_F(TimelineHalt, PausedWhereItHoldsItIsReleasedAndRunsOnToItsEnd) {
    player->Pause();
    EXPECT_EQ(player->duration(), 4.0);
    EXPECT_EQ(player->wrapMode(), TimelineWrapMode::None);
    player->Resume();
    // Released near 2.0, one second brings the time to about 3.0, and the further 1.2 seconds pass
    // the end at 4.0, where the restored wrap mode lets the timeline stop by itself.
    Seconds(1);
    EXPECT_GT(player->time(), 2.5);
    Seconds(1.2f);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(TimelineHalt, StoppedWhileHeldTheTimelineKeepsItsOwnDuration) {
    player->Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player->duration(), 4.0);
    EXPECT_EQ(player->wrapMode(), TimelineWrapMode::None);
}

}  // namespace
}  // namespace scripting_test
