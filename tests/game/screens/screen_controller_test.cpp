/*
 * Drives the screen controller frame by frame and checks how queued screens start, become active,
 * get cached and unload. A test queues requests, lets `Frames` carry them out, then compares the
 * `events` record and the hierarchy from `Types()` with what it expects. Requests run one after
 * another, so the results are read only after enough frames have passed. The later tests cover
 * takeovers, which switch a screen's input off while they last, an element that moves between
 * screens, and the fade image.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/game/screens/screen_fixture.h"

namespace varnholt::testing {
namespace {

using Type = eScreenActivationTransitionType;
using Strings = std::vector<std::string>;

// The Hub is the starting screen and already queued when Settings is added behind it. The four
// events in this order show that Settings waits until the Hub is active.
TEST_F(ScreenFixture, TwoActivationsQueuedInOneFrameRunOneAfterTheOther) {
    Frames(1);  // the starting screen is queued
    controller->QueueActivation(eScreenType::Settings, {}, nullptr, nullptr, nullptr,
                                Type::CacheCurrent);
    EXPECT_TRUE(controller->IsScreenInQueueToActivate(eScreenType::Settings));
    Frames(30);
    EXPECT_EQ(events,
              (Strings{"started Hub", "active Hub", "started Settings", "active Settings"}));
    EXPECT_EQ(Types(), (std::vector{eScreenType::Hub, eScreenType::Settings}));
    // `CacheCurrent` keeps the Hub in the hierarchy below the new screen instead of unloading it.
    EXPECT_EQ(controller->GetScreenFromHierarchy<HubScreen>(eScreenType::Hub)->status(),
              eScreenStatus::Cached);
    EXPECT_FALSE(controller->isBusy());
}

#ifndef NDEBUG
// Built only where assertions are, as a release build would not die here. The statement runs in a
// child process, so switching stderr on does not carry over to other tests; it is needed because
// the death message is matched there.
TEST_F(ScreenFixture, ANullScreenToTakeAwayIsAProgrammingError) {
    EXPECT_DEATH(
        {
            engine::Log::SetStderrEnabled(true);  // the fixture keeps the log quiet
            controller->QueueDeactivation(nullptr);
        },
        "assertion failed: QueueDeactivation needs a screen");
}
#endif

TEST_F(ScreenFixture, AFailedActivationIsLoggedAndTheQueueMovesOn) {
    controller->SetStartingScreenType(eScreenType::Reward);  // no scene for it
    controller->QueueActivation(eScreenType::Hub);
    Frames(20);
    EXPECT_TRUE(log.Contains("No valid scene supplied to activate a new screen"));
    // The screen without a scene leaves no entry behind, and its failure does not keep the Hub
    // from opening.
    EXPECT_EQ(Types(), (std::vector{eScreenType::Hub}));
}

TEST_F(ScreenFixture, DeactivatingTheTopScreenUncachesTheOneBelow) {
    Frames(15);
    controller->QueueActivation(eScreenType::Settings, {}, nullptr, nullptr, nullptr,
                                Type::CacheCurrent);
    Frames(15);
    ScreenBase* settings = controller->GetCurrentScreen();
    ScreenBase* hub = controller->GetScreenBellowCurrent();
    ASSERT_EQ(hub->status(), eScreenStatus::Cached);
    // Being cached counts as one takeover, and that is what must be released when the screen above
    // goes.
    EXPECT_EQ(hub->takeoverCount(), 1);
    controller->QueueDeactivation(settings);
    // Input stops within the call itself, so no press can reach a screen that is waiting to be
    // taken away. After the frames below `settings` is unloaded and its pointer must not be used;
    // `hub` was only cached and stays valid.
    EXPECT_FALSE(settings->isInputEnabled());  // at once
    Frames(15);
    EXPECT_EQ(Types(), (std::vector{eScreenType::Hub}));
    EXPECT_EQ(hub->status(), eScreenStatus::Active);
    EXPECT_EQ(hub->takeoverCount(), 0);
    EXPECT_TRUE(hub->isInputEnabled());
    EXPECT_TRUE(log.Contains("Uncache: Hub"));
    EXPECT_EQ(events.back(), "unloaded Settings");
    // With the Hub alone again there is nothing below the top, which is reported as null.
    EXPECT_EQ(controller->GetScreenBellowCurrent(), nullptr);
}

TEST_F(ScreenFixture, DeactivatingAScreenUnderTheTopUncachesNothing) {
    Frames(15);
    controller->QueueActivation(eScreenType::Settings, {}, nullptr, nullptr, nullptr,
                                Type::CacheCurrent);
    Frames(15);
    ScreenBase* hub = controller->GetScreenBellowCurrent();
    controller->QueueDeactivation(hub);
    // The query also answers true for a queued deactivation: the Hub is not about to open here, it
    // is waiting to be removed.
    EXPECT_TRUE(controller->IsScreenInQueueToActivate(eScreenType::Hub));
    Frames(15);
    EXPECT_EQ(Types(), (std::vector{eScreenType::Settings}));
    // Settings was on top and active all the time, so there is nothing to bring back.
    EXPECT_FALSE(log.Contains("Uncache:"));
    EXPECT_EQ(controller->GetCurrentScreen()->status(), eScreenStatus::Active);
}

TEST_F(ScreenFixture, DeactivateAllReleasesTheQueueOnceForSeveralScreens) {
    Frames(15);
    controller->QueueActivation(eScreenType::Settings, {}, nullptr, nullptr, nullptr,
                                Type::CacheCurrent);
    Frames(15);
    // Drops the start-up events, so exactly six remain to count: two unloads, then started and
    // active for each of the two new screens.
    events.clear();
    // The out effect of the older screen lasts longer, so its unload comes last.
    controller->QueueActivation(eScreenType::Dialogue, {}, nullptr,
                                std::make_shared<CountingEffect>(4), nullptr, Type::DeactivateAll);
    // Queued behind the activation that clears two screens. If each unload released the queue,
    // this one could start before Dialogue was done.
    controller->QueueActivation(eScreenType::Shipyard, {}, nullptr, nullptr, nullptr,
                                Type::CacheCurrent);
    Frames(40);
    EXPECT_EQ(Types(), (std::vector{eScreenType::Dialogue, eScreenType::Shipyard}));
    ASSERT_EQ(events.size(), 6u);
    // `rfind` from position 0 tests for a prefix, so the two unloads must come first, whichever
    // screen each belongs to.
    EXPECT_EQ(events[0].rfind("unloaded", 0), 0u);
    EXPECT_EQ(events[1].rfind("unloaded", 0), 0u);
    // Shipyard starts only once Dialogue's activation has finished.
    auto at = [&](const std::string& e) { return std::find(events.begin(), events.end(), e); };
    EXPECT_LT(at("active Dialogue"), at("started Shipyard"));
    EXPECT_FALSE(controller->isBusy());
}

TEST_F(ScreenFixture, ATakeoverCountedTwicePlaysItsEffectsOnlyAtTheEdges) {
    Frames(15);
    ScreenBase* hub = controller->GetCurrentScreen();
    ASSERT_TRUE(hub->isInputEnabled());
    auto effect = std::make_shared<CountingEffect>();
    hub->AddTakeover(effect);
    hub->AddTakeover(effect);
    Frames(5);
    EXPECT_EQ(hub->takeoverCount(), 2);
    EXPECT_EQ(effect->out, 2);  // both started before the count rose
    EXPECT_FALSE(hub->isInputEnabled());
    // The first release only takes the count from 2 to 1: input stays off and no in effect plays.
    // The second reaches zero, which plays the in effect once and gives the input back.
    hub->ReleaseTakeover(effect);
    Frames(5);
    EXPECT_EQ(hub->takeoverCount(), 1);
    EXPECT_FALSE(hub->isInputEnabled());
    EXPECT_EQ(effect->in, 0);
    hub->ReleaseTakeover(effect);
    Frames(5);
    EXPECT_EQ(hub->takeoverCount(), 0);
    EXPECT_TRUE(hub->isInputEnabled());
    EXPECT_EQ(effect->in, 1);
}

TEST_F(ScreenFixture, ASharedElementMovesIntoTheNewScreen) {
    Frames(15);
    auto bars = world->FindObjectsOfType<TestSharedBar>();
    ASSERT_EQ(bars.size(), 1u);
    // A handle that turns false if the bar is destroyed, so the check after the move proves that
    // the same object survived.
    engine::Ref<TestSharedBar> bar = bars[0];
    controller->QueueActivation(eScreenType::Settings, {}, nullptr, nullptr, nullptr,
                                Type::CacheCurrent);
    Frames(20);
    ASSERT_TRUE(bar);
    // Still exactly one bar in the world: the move must not leave a second one beside it.
    EXPECT_EQ(world->FindObjectsOfType<TestSharedBar>().size(), 1u);
    ScreenBase* settings = controller->GetCurrentScreen();
    ASSERT_EQ(settings->screenType(), eScreenType::Settings);
    EXPECT_EQ(bar->transform().parent(), &settings->transform());
    // Changing the parent is not enough; the bar must also belong to the new screen's scene.
    EXPECT_EQ(bar->gameObject()->scene(), settings->gameObject()->scene());
}

// Full black is expected before any frame has run, so nothing shows through while the first screen
// loads.
TEST_F(ScreenFixture, TheFadeImageCoversTheDisplayFromItsCreation) {
    ASSERT_NE(ui->fadeImage(), nullptr);
    EXPECT_TRUE(ui->fadeImage()->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(ui->GetFadeAlpha(engine::Color::black()), 1.0f);
    // Another colour, or a cleared image, covers nothing a black fade could go on from.
    EXPECT_FLOAT_EQ(ui->GetFadeAlpha(engine::Color::white()), 0.0f);
    ui->SetFade(engine::Color::black(), 0.4f);
    EXPECT_FLOAT_EQ(ui->GetFadeAlpha(engine::Color::black()), 0.4f);
    ui->ClearFade();
    EXPECT_FLOAT_EQ(ui->GetFadeAlpha(engine::Color::black()), 0.0f);
}

TEST_F(ScreenFixture, AFadeOutLeavesTheFadeImageFullyColoured) {
    Frames(15);
    // Without the registry the trigger has no controller; the controller's UI fades directly.
    auto task = ui->FadeTransition(engine::Color::black(), 0, 1, 0.5f);
    // Enough frames for the half-second fade to end. Afterwards the image stays active at full
    // alpha; it is not cleared when the task is done.
    Frames(20);
    EXPECT_TRUE(task.done());
    ASSERT_NE(ui->fadeImage(), nullptr);
    EXPECT_TRUE(ui->fadeImage()->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(ui->fadeImage()->alpha(), 1.0f);
}

}  // namespace
}  // namespace varnholt::testing
