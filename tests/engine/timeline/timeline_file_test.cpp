// Timelines authored as catalogued files and played by a player authored in a scene.
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/core/world.h"
#include "engine/timeline/timeline_types.h"
#include "support/inline_scene.h"
#include "support/log_capture.h"
#include "timeline_kinds.h"

namespace {

using test::NotifiedMarker;

struct TimelineFileTest : ::testing::Test {
    // Registration runs as a member initialiser through the comma operator. Members are
    // initialised in declaration order, so the types are known before the world and the catalogue
    // are built.
    bool registered = (engine::RegisterTimelineTypes(), test::RegisterTestTimelineKinds());
    test::LogCapture log;
    engine::World world;
    engine::AssetCatalogue catalogue{std::string(VARNHOLT_TEST_DATA_DIR) + "/timeline"};

    // Returns the error text, empty on success. The catalogue passed along is what turns a
    // timeline's name in the scene into its file.
    std::string Build(const std::string& text, std::vector<engine::GameObject*>& roots) {
        return test::BuildInlineScene(world, text, &catalogue, roots);
    }
};

TEST_F(TimelineFileTest, AnAuthoredPlayerPlaysItsTimelineWithItsOwnReferences) {
    std::vector<engine::GameObject*> roots;
    ASSERT_EQ(Build(R"({ "objects": [
        { "id": "cutscene", "components": [
            { "type": "TimelinePlayer", "timeline": "Cues", "playOnAwake": true,
              "wrapMode": "Hold", "updateMode": "GameTime",
              "references": [ { "name": "eye", "object": "camera" } ] } ] },
        { "id": "camera", "name": "Eye" } ] })",
                    roots),
              "");
    auto* player = roots[0]->GetComponent<engine::TimelinePlayer>();
    // Added before the first step, so it is already beside the player when time crosses the first
    // marker at 0.5.
    auto* receiver = roots[0]->AddComponent<test::TestCueReceiver>();
    ASSERT_NE(player->timeline(), nullptr);
    EXPECT_EQ(player->wrapMode(), engine::TimelineWrapMode::Hold);
    EXPECT_DOUBLE_EQ(player->duration(), 2);
    // Thirty steps make 3 seconds, one more than the timeline lasts. Hold then leaves the player
    // playing with its time at exactly 2.
    for (int i = 0; i < 30; ++i) world.Step(0.1f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 2);
    // An empty track name means the marker belongs to the timeline itself, and an empty cue means
    // a plain marker.
    EXPECT_EQ(receiver->received,
              (std::vector<NotifiedMarker>{
                  {"first", 0.5, ""}, {"second", 1.5, "Shots"}, {"", 1.8, "Shots"}}))
        << "the muted track stays silent";
    // The clip belongs to the shared asset, not to the player. Its behaviours write to the log
    // held by the clip, so what happened during playback can be read here.
    auto* clip = dynamic_cast<const test::TestRecordingClip*>(
        player->timeline()->tracks()[0]->clips()[0].get());
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(clip->log->empty());
    // The reference "eye" leads through the player's table to the object with id "camera", whose
    // name is "Eye".
    EXPECT_EQ(clip->log->front(), "start Eye");
    // The clip has been stopped although the player is still playing.
    EXPECT_EQ(clip->log->back(), "stop");
}

// Both faults must come out of building the scene, before anything plays. "Broken" is found but
// cannot be read as a timeline, while "Nowhere" is not in the catalogue. Just a fragment of each
// message is compared.
TEST_F(TimelineFileTest, BadTimelinesAreFaultsOfTheirFile) {
    struct Case {
        const char* timeline;
        const char* expected;
    } cases[] = {
        {"Broken", "missing type tag"},
        {"Nowhere", "unknown asset"},
    };
    for (const Case& c : cases) {
        std::vector<engine::GameObject*> roots;
        std::string error =
            Build(std::string(R"({ "objects": [ { "components": [ { "type": "TimelinePlayer", )"
                              R"("timeline": ")") +
                      c.timeline + R"(" } ] } ] })",
                  roots);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.timeline << " → " << error;
    }
}

}  // namespace
