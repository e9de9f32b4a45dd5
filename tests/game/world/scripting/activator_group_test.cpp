// Script steps switched by the world's status and by completions: which activators hear what,
// in which order, and who caused it.
#include <memory>

#include "engine/timeline/timeline_player.h"
#include "engine/ui/text.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/world/scripting/ScreenWorldObjectiveCompleteActivator.h"
#include "game/world/scripting/ScreenWorldOnboardingDialogueActivator.h"
#include "game/world/scripting/ScreenWorldSwitchActivators.h"
#include "game/world/scripting/ScreenWorldTimelineActivator.h"
#include "tests/game/world/scripting/scripting_fixture.h"

namespace scripting_test {
namespace {

using S = eScreenWorldStatus;
using Log = std::vector<std::string>;

// A row names the statuses the group listens for, the statuses raised in turn and the exact log
// that should follow. A log line reads label, on or off, then the name of the group that caused
// it.
struct StatusCase {
    const char* name;
    // Both names go into the JSON between quotes. "None" leaves that side without a status to
    // react to.
    const char* activateOn;
    const char* deactivateOn;
    std::vector<S> raised;
    Log expected;
};

class GroupStatus : public ScriptingTest, public ::testing::WithParamInterface<StatusCase> {};

// The activators sit on the group's own object and are switched in component order, the same order
// for off as for on. When one status is set for both, all go on before the first goes off.
TEST_P(GroupStatus, SwitchesOnItsStatusesActivationFirst) {
    const StatusCase& c = GetParam();
    Build(std::string(R"({ "id": "g", "name": "Step", "components": [
        { "type": "ScreenWorldActivatorGroup", "activateOnWorldStatus": ")") +
          c.activateOn + R"(", "deactivateOnWorldStatus": ")" + c.deactivateOn + R"(" },
        { "type": "RecordingActivator", "label": "first" },
        { "type": "RecordingActivator", "label": "second" } ] })");
    for (S status : c.raised) Status(status);
    EXPECT_EQ(log, c.expected);
}

// NoneIsNeverByStatus also raises None itself, to show that it does not match a group set to
// "None". In the last row a second Playing adds no lines, as the activators are already on.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupStatus,
    ::testing::Values(
        StatusCase{"OnPlaying",
                   "Playing",
                   "None",
                   {S::Playing},
                   {"first on by Step", "second on by Step"}},
        StatusCase{
            "BothOnPlayingIsOnThenOff",
            "Playing",
            "Playing",
            {S::Playing},
            {"first on by Step", "second on by Step", "first off by Step", "second off by Step"}},
        StatusCase{
            "OffWhenEnded",
            "Playing",
            "Ended",
            {S::Playing, S::Ended},
            {"first on by Step", "second on by Step", "first off by Step", "second off by Step"}},
        StatusCase{"NoneIsNeverByStatus", "None", "None", {S::None, S::Playing, S::Ended}, {}},
        StatusCase{"ActiveActivatorsIgnoreASecondActivation",
                   "Playing",
                   "None",
                   {S::Playing, S::Playing},
                   {"first on by Step", "second on by Step"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two objectives in step A; completing both switches B on and A off, each told A caused it.
class ObjectiveSet : public ScriptingTest {
protected:
    // With `deactivateSelf` the deactivate list becomes ["a"], otherwise it is []. That decides
    // whether step A is still armed after its first completion. Recorder b is unguarded so that it
    // logs repeated activations too; a guarded one would hide the second completion.
    void BuildSteps(bool deactivateSelf) {
        Build(std::string(R"(
          { "id": "a", "name": "A", "components": [
            { "type": "ScreenWorldActivatorGroup", "activateOnWorldStatus": "Playing" },
            { "type": "RecordingActivator", "label": "a" },
            { "type": "ScreenWorldObjective" }, { "type": "ScreenWorldObjective" },
            { "type": "ScreenWorldObjectiveCompleteActivator", "completeActivateGroups": ["b"],
              "completeDeactivateGroups": [)") +
              (deactivateSelf ? R"("a")" : "") + R"(] } ] },
          { "id": "b", "name": "B", "components": [
            { "type": "ScreenWorldActivatorGroup" },
            { "type": "RecordingActivator", "label": "b", "guarded": false } ] })");
        Status(S::Playing);
        // Looked up by the object's name, "A", while the groups in the JSON refer to each other by
        // id, "a".
        set = Get<varnholt::ScreenWorldObjectiveCompleteActivator>("A");
        ASSERT_NE(set, nullptr);
        // The JSON gives the activator no list of objectives; it picks up the two on its own
        // object.
        ASSERT_EQ(set->objectives().size(), 2u);
        // Drops the line that recorder a wrote when the step was armed, so the tests see only what
        // the completions cause.
        log.clear();
    }
    varnholt::ScreenWorldObjective* Objective(size_t i) { return set->objectives()[i].get(); }
    varnholt::ScreenWorldObjectiveCompleteActivator* set = nullptr;
};

// Progress is kept per objective, not as a count: completing the first one twice leaves the set at
// one of two. The second then runs the chain, and b goes on before a goes off.
TEST_F(ObjectiveSet, CompletesWhenEveryObjectiveHasAndRunsItsChain) {
    BuildSteps(true);
    EXPECT_TRUE(Objective(0)->isActive());
    Objective(0)->Complete();
    Objective(0)->Complete();
    EXPECT_TRUE(log.empty()) << "one objective twice is not both";
    Objective(1)->Complete();
    EXPECT_EQ(log, (Log{"b on by A", "a off by A"}));
    // Disarmed by its own chain: nothing more.
    EXPECT_FALSE(Objective(0)->isActive());
    // Switching the step off also empties the record of what was completed, so the late Complete
    // below adds nothing to the two log lines.
    EXPECT_TRUE(set->completedObjectives().empty());
    Objective(1)->Complete();
    EXPECT_EQ(log.size(), 2u);
}

// The record survives a completion while the step stays armed. After both objectives have
// completed, one of them completing again is enough to run the chain a second time; the pair is
// not needed afresh.
TEST_F(ObjectiveSet, StillArmedItCompletesAgain) {
    BuildSteps(false);
    Objective(0)->Complete();
    Objective(1)->Complete();
    Objective(0)->Complete();
    EXPECT_EQ(log, (Log{"b on by A", "b on by A"}));
}

// SetUp leaves each test five frames into a two-second timeline, with the step already on and the
// log still empty.
class TimelineStep : public ScriptingTest {
protected:
    void SetUp() override {
        Build(R"(
          { "id": "a", "name": "A", "components": [
            { "type": "ScreenWorldActivatorGroup", "activateOnWorldStatus": "Playing" },
            { "type": "TimelinePlayer" },
            { "type": "ScreenWorldTimelineActivator", "isFullscreenTakeover": true,
              "completeActivateGroups": ["b"], "completeDeactivateGroups": ["a"] } ] },
          { "id": "b", "name": "B", "components": [
            { "type": "ScreenWorldActivatorGroup" }, { "type": "RecordingActivator", "label": "b" } ] })");
        step = Get<varnholt::ScreenWorldTimelineActivator>("A");
        // The JSON leaves the player without a timeline, so one is built here and must be set
        // before the status that starts the step.
        auto timeline = std::make_shared<engine::TimelineAsset>();
        timeline->SetDuration(2);
        step->director()->SetTimeline(timeline);
        Frames(2);
        // The group sits on this same hidden object and still has to hear the Playing status
        // below, so it cannot depend on its object being active.
        ASSERT_FALSE(step->gameObject()->activeSelf()) << "hidden until its step";
        Status(S::Playing);
        Frames(5);
    }
    varnholt::ScreenWorldTimelineActivator* step = nullptr;
};

// The log is empty because the chain belongs to the end of the timeline, not to its start.
TEST_F(TimelineStep, PlaysShownAsATakeoverThatPausesTheWorld) {
    EXPECT_TRUE(step->gameObject()->activeSelf());
    EXPECT_TRUE(step->director()->isPlaying());
    EXPECT_EQ(screen->takeoverCount(), 1);
    EXPECT_TRUE(varnholt::ScreenWorld::isPaused());
    EXPECT_TRUE(log.empty());
}

TEST_F(TimelineStep, ReachingTheEndCompletesAndReleasesTheTakeover) {
    // The takeover has paused the world, yet the timeline must run on to its end, or the pause
    // would never be lifted.
    Seconds(2.1f);
    EXPECT_EQ(log, (Log{"b on by A"}));
    EXPECT_FALSE(step->gameObject()->activeSelf());
    // The object is hidden at once, while the takeover is given a few frames to be released before
    // the count and the pause are checked.
    Frames(3);
    EXPECT_EQ(screen->takeoverCount(), 0);
    EXPECT_FALSE(varnholt::ScreenWorld::isPaused());
}

// Being switched off early counts as completing: b goes on although the two seconds are far from
// over. Steps that wait on this one are therefore not left stranded.
TEST_F(TimelineStep, SwitchedOffWhilePlayingItStopsAndStillRunsItsChain) {
    Group("A")->Deactivate(Group("A"));
    EXPECT_FALSE(step->director()->isPlaying());
    EXPECT_FALSE(step->gameObject()->activeSelf());
    EXPECT_EQ(log, (Log{"b on by A"}));
}

// One bubble, two steps: the step that switches it on decides what it says.
class SpeechBubble : public ScriptingTest {
protected:
    // The bubble starts inactive at scale 2, which is the size it has to grow back to, and with
    // "-" as its text, so an untouched line can be told from a set one. Only the steer group is in
    // its table.
    void SetUp() override {
        Build(R"(
          { "id": "steer", "name": "Steer", "components": [ { "type": "ScreenWorldActivatorGroup" } ] },
          { "id": "quiet", "name": "Quiet", "components": [ { "type": "ScreenWorldActivatorGroup" } ] },
          { "id": "canvas", "components": [ { "type": "Canvas" } ], "children": [
            { "id": "bubble", "name": "Bubble", "active": false, "scale": [2, 2, 2], "components": [
              { "type": "RectTransform", "sizeDelta": [400, 120] },
              { "type": "ScreenWorldOnboardingDialogueActivator", "dialogueText": "text/Text",
                "dialogueIdForActivePhase": [
                  { "group": "steer", "dialogueId": "DialogueOnboarding01BubbleSteer" } ] } ],
              "children": [ { "id": "text", "components": [
                { "type": "RectTransform", "sizeDelta": [400, 120] }, { "type": "Text", "text": "-" } ] } ] } ] })");
        bubble = Get<varnholt::ScreenWorldOnboardingDialogueActivator>("Bubble");
        ASSERT_NE(bubble, nullptr);
    }
    varnholt::ScreenWorldOnboardingDialogueActivator* bubble = nullptr;
};

// Being active and being visible are separate here: a step missing from the table sets the first,
// but leaves the object hidden and the text alone.
TEST_F(SpeechBubble, AStepNotInItsTableShowsNothingButCountsAsActive) {
    bubble->Activate(Group("Quiet"));
    Frames(3);
    EXPECT_TRUE(bubble->isActive());
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(bubble->dialogueText()->text(), "-");
}

TEST_F(SpeechBubble, ItsStepsLineGrowsInFromNothingAndShrinksAway) {
    bubble->Activate(Group("Steer"));
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(bubble->dialogueText()->text(), "Drag the left stick to steer!");
    // Read before a frame has run: the scale must already be zero when the object is shown, or the
    // bubble would flash at full size first.
    EXPECT_EQ(bubble->transform().localScale().x, 0.0f);
    Seconds(0.25f);
    // After a quarter of a second it is past half of its own scale of 2, and by 0.6 seconds it
    // must be exactly there, not at 1.
    EXPECT_GT(bubble->transform().localScale().x, 1.0f);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(bubble->transform().localScale().x, 2.0f);
    bubble->Deactivate(Group("Steer"));
    // The state changes at once, but the object stays shown until it has shrunk, so visibility is
    // checked only after 0.6 seconds.
    EXPECT_FALSE(bubble->isActive());
    Seconds(0.6f);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(bubble->transform().localScale().x, 0.0f);
}

// The plain switches: content starts switched off and follows its step (the object switch
// shows and hides the step's own object).
TEST_F(ScriptingTest, ObjectsComponentsAndElementsFollowTheirStep) {
    // Three kinds of switch hang on one group. The first hides the very object that carries the
    // group and the other two, so they must work while that object is inactive.
    Build(R"(
      { "id": "a", "name": "A", "components": [ { "type": "ScreenWorldActivatorGroup" },
        { "type": "ScreenWorldSceneObjectActivator" },
        { "type": "ScreenWorldComponentActivator", "component": "lamp/Light" },
        { "type": "ScreenWorldElementTransitionActivator", "transition": "banner/ScreenUIScaleTransition",
          "isSetAutoControlledOnActivate": true } ],
        "children": [ { "id": "flag", "name": "Flag" } ] },
      { "id": "lamp", "name": "Lamp", "components": [ { "type": "Light" } ] },
      { "id": "canvas", "components": [ { "type": "Canvas" } ], "children": [
        { "id": "banner", "name": "Banner", "components": [ { "type": "RectTransform" },
          { "type": "ScreenUIScaleTransition", "outScale": [0, 0, 0], "duration": 0.3,
            "startingDirection": "Out", "isAutoControlled": false } ] } ] })");
    Frames(2);
    // This is the object that holds the activator, A itself.
    engine::GameObject* flag = Get<varnholt::ScreenWorldSceneObjectActivator>("A")->gameObject();
    engine::Component* lamp = Get<varnholt::ScreenWorldComponentActivator>("A")->component();
    auto* banner = Get<varnholt::ScreenUIScaleTransition>("Banner");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(flag->activeSelf());
    // Nothing in the JSON turns the light off, so its disabled state comes from the activator.
    EXPECT_FALSE(lamp->enabled());
    EXPECT_EQ(banner->transform().localScale().x, 0.0f);

    Group("A")->Activate(Group("A"));
    // Half a second outlasts the banner's 0.3-second transition, so the scale is read at rest,
    // here and after switching off.
    Seconds(0.5f);
    EXPECT_TRUE(flag->activeSelf());
    EXPECT_TRUE(lamp->enabled());
    // The banner was built with this off; the activator's own setting turns it on along with the
    // step.
    EXPECT_TRUE(banner->isAutoControlled());
    EXPECT_FLOAT_EQ(banner->transform().localScale().x, 1.0f);

    Group("A")->Deactivate(Group("A"));
    Seconds(0.5f);
    EXPECT_FALSE(flag->activeSelf());
    EXPECT_FALSE(lamp->enabled());
    EXPECT_EQ(banner->transform().localScale().x, 0.0f);
}

}  // namespace
}  // namespace scripting_test
