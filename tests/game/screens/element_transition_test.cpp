/*
 * Checks how screen elements move, scale and wait when a screen's transition effect plays. Each
 * test builds a small stage, puts elements with transition components under its canvas and runs a
 * few frames so that they take up their starting pose. A trigger then plays the In or Out effect
 * for the whole screen and returns a task that is done when the elements it plays have finished.
 * Stopping the time scale shows which clock a transition follows.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "tests/game/screens/screen_fixture.h"

namespace varnholt {
namespace {

using Direction = eScreenElementTransitionDirection;

// A world with one screen and its canvas. The world is declared before the loop because the loop
// is built on it and must be destroyed first.
struct Stage {
    engine::World world;
    engine::FrameLoop loop{world, engine::FrameLoop::Clock::Simulated};
    testing::HubScreen* screen = nullptr;
    engine::GameObject* ui = nullptr;

    Stage() {
        engine::GameObject* root = world.CreateGameObject("Screen");
        // The scope lasts to the end of the constructor, so the screen, the canvas and its
        // ScreenBaseUI are all added inside it.
        engine::World::ConstructionScope scope(world);
        screen = root->AddComponent<testing::HubScreen>();
        ui = world.CreateGameObject("Canvas", &root->transform());
        ui->AddComponent<engine::ui::RectTransform>();
        ui->AddComponent<engine::ui::Canvas>();
        ui->AddComponent<ScreenBaseUI>();
    }
    // Every element is 200 by 100, which gives the halves of 100 and 50 used in the off-screen
    // positions.
    engine::ui::RectTransform* Element(const char* name, engine::Vector2 position) {
        engine::GameObject* go = world.CreateGameObject(name, &ui->transform());
        auto* rect = go->AddComponent<engine::ui::RectTransform>();
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition(position);
        return rect;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }
};

TEST(ScreenElementTransitionTest, APlainTriggerWithoutElementsCompletesAtOnce) {
    Stage stage;
    stage.Frames(1);
    ScreenTransitionEffectTrigger trigger;
    auto task = trigger.PlayTransitionEffect(stage.screen, Direction::In);
    // No frame is run between the call and the check, so the task has to finish within the call
    // itself.
    EXPECT_TRUE(task.done());
}

TEST(ScreenElementTransitionTest, AnElementStartingOutWaitsAtItsOutPoseUntilTheInEffect) {
    Stage stage;
    engine::ui::RectTransform* rect = stage.Element("Bar", {0, 300});
    auto* slide = rect->gameObject()->AddComponent<ScreenUISlideTransition>();
    slide->SetOutPosition({0, 800});
    slide->SetDuration(0.5f);
    slide->SetStartingDirection(Direction::Out);
    stage.Frames(3);
    // The element was placed at 300 but waits at 800; the In effect later brings it back to 300,
    // the position it was created with.
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 800));
    // Slides run on real time: a stopped game clock does not hold them.
    engine::Time::SetTimeScale(0);
    ScreenTransitionEffectTrigger trigger;
    auto task = trigger.PlayTransitionEffect(stage.screen, Direction::In);
    EXPECT_TRUE(slide->isTransitioning());
    // With game time stopped, these frames must still cover the 0.5 s of the slide.
    stage.Frames(20);
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(task.done());
    EXPECT_FALSE(slide->isTransitioning());
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, 300));
}

TEST(ScreenElementTransitionTest, TheScaleRunsOnGameTimeAndOnlyAutoControlledElementsPlay) {
    Stage stage;
    engine::ui::RectTransform* a = stage.Element("A", {0, 0});
    auto* scale = a->gameObject()->AddComponent<ScreenUIScaleTransition>();
    scale->SetOutScale({0, 0, 0});
    engine::ui::RectTransform* b = stage.Element("B", {0, 0});
    auto* manual = b->gameObject()->AddComponent<ScreenUIScaleTransition>();
    // This element is left out of the screen's effect, so its scale must still be 1 when the other
    // has gone to 0.
    manual->SetAutoControlled(false);
    stage.Frames(2);
    engine::Time::SetTimeScale(0);
    ScreenTransitionEffectTrigger trigger;
    auto task = trigger.PlayTransitionEffect(stage.screen, Direction::Out);
    stage.Frames(20);
    EXPECT_FALSE(task.done());  // game time stands still
    engine::Time::SetTimeScale(1);
    stage.Frames(20);
    EXPECT_TRUE(task.done());
    EXPECT_EQ(a->transform().localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(b->transform().localScale(), engine::Vector3(1, 1, 1));
}

TEST(ScreenElementTransitionTest, OffScreenPositionsLieJustBeyondEachEdge) {
    Stage stage;
    engine::ui::RectTransform* rect = stage.Element("Panel", {100, 50});
    auto* slide = rect->gameObject()->AddComponent<ScreenUISlideOffScreenTransition>();
    stage.Frames(2);
    engine::Vector2 size = stage.ui->GetComponent<engine::ui::RectTransform>()->rect().size();
    // Down, for a canvas 1080 high: -540 - 50 = -590, so the element spans -640 to -540 and its
    // top just touches the lower edge. The other axis keeps its own value, and None gives the
    // element's own position.
    struct Case {
        eDirection side;
        engine::Vector2 expected;
    };
    // Centre anchors and pivot: half the screen plus half the element beyond the edge.
    for (Case c :
         {Case{eDirection::Down, {100, -(size.y * 0.5f) - 50}},
          Case{eDirection::Up, {100, size.y * 0.5f + 50}},
          Case{eDirection::Left, {-(size.x * 0.5f) - 100, 50}},
          Case{eDirection::Right, {size.x * 0.5f + 100, 50}}, Case{eDirection::None, {100, 50}}}) {
        // The element itself is not moved between cases, so each result starts from (100, 50).
        slide->SetOutDirection(c.side);
        EXPECT_EQ(slide->GetOffscreenPosition(), c.expected) << static_cast<int>(c.side);
    }
}

}  // namespace
}  // namespace varnholt
