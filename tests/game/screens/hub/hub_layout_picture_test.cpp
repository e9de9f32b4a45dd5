// The hub as a phone shows it, at the phone-like and the reference size and with both
// landmasses: every building's label (with its lock) lies clear of the top bar and on screen,
// and no label covers another;
// the reputation ladder and a popup over the hub; the hand that points at the shipyard's forced
// upgrade. Drawn offscreen where an EGL device exists;
// VARNHOLT_TEST_PICTURES=DIR keeps the pictures.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/system/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/HubSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/screens/hub/ScreenHubSelectable.h"
#include "game/screens/hub/ScreenHubUISelectable.h"
#include "game/screens/onboarding/OnboardingForceButtonClickUI.h"
#include "game/screens/onboarding/OnboardingPointerUI.h"
#include "game/screens/popup/ScreenGenericPopup.h"
#include "game/screens/reputation/ScreenReputationLevel.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegment.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegmentReward.h"
#include "game/screens/shipyard/ScreenShipyardStatCell.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"
#include "game/screens/topbar/PlayerInfoTopBarUIMainButton.h"
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBar.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

// Opens real screens of the application at a chosen picture size, lets them settle for some
// frames, then turns UI rectangles into screen pixel boxes and compares those boxes. The size has
// to be in place before the base fixture starts the application, because the layout and the input
// driver take it from there. Save records are changed before the screen that should show them is
// queued. The saved picture is a by-product: without a renderer the same layout is still measured
// at the same size.
struct HubPicture {
    int width, height;
    const char* landmass;
};

// Starts inside out, so the first corner added sets all four edges. If nothing was added the box
// stays at minX 1e9 and maxX -1e9, which a caller can detect by comparing min with max.
struct ScreenBox {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

// The screen pixels covered by the element, and with `withChildren` everything shown below it.
ScreenBox BoxOf(engine::Component& element, bool withChildren = false) {
    ScreenBox box;
    std::vector<engine::ui::RectTransform*> rects =
        element.gameObject()->GetComponentsInChildren<engine::ui::RectTransform>();
    // The element alone replaces the collected list. If it has no RectTransform the single entry
    // is null and is skipped in the loop, leaving the box empty.
    if (!withChildren) rects = {element.GetComponent<engine::ui::RectTransform>()};
    for (auto* rect : rects) {
        if (!rect) continue;
        // A rectangle without a canvas has no screen position, and one without area covers no
        // pixels. Counting an empty holder would still stretch the box out to the point where it
        // sits.
        if (!rect->canvas() || rect->rect().width <= 0 || rect->rect().height <= 0) continue;
        // Two opposite corners are enough while the mapping to the screen keeps edges upright. The
        // min and max below also cope with a flipped axis, where the rectangle's lower corner gets
        // the larger pixel value.
        for (engine::Vector2 corner : {rect->rect().min(), rect->rect().max()}) {
            engine::Vector2 p = rect->canvas()->CanvasToScreen(rect->LocalToCanvas(corner));
            box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
            box.minY = std::min(box.minY, p.y), box.maxY = std::max(box.maxY, p.y);
        }
    }
    return box;
}

// The comparisons are strict, so boxes that merely touch do not overlap: 0..10 and 10..20 give 10
// < 10, which is false. An empty box overlaps nothing.
bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

// The application drawn offscreen at a size of the case's choosing (where EGL allows).
class OffscreenMetaFixture : public testing::MetaScreenFixture {
protected:
    // Read from SetUp, when the test object is complete, so an override in a derived fixture
    // decides the size.
    virtual engine::Vector2 PictureSize() const { return {1280, 720}; }
    void SetUp() override {
        const int width = static_cast<int>(PictureSize().x);
        const int height = static_cast<int>(PictureSize().y);
        std::string error;
        renderer = engine::Renderer::CreateOffscreen(width, height, &error);
        // The canvases reach the picture through this subscription. Without an offscreen device
        // just the screen size is set, which is all the layout checks need.
        if (renderer)
            renderer->canvasPassEvent.Subscribe(
                [](engine::CanvasDrawList& list) { engine::ui::Canvas::BuildAllDrawLists(list); });
        else
            engine::Screen::SetSize(width, height);
        // Must come after the size is settled: the base builds its input driver from the canvas
        // screen size and runs frames until the policy screen is up.
        MetaScreenFixture::SetUp();
    }
    void TearDown() override {
        // The world is drawn by the renderer, so the base takes the world down while the renderer
        // still exists.
        MetaScreenFixture::TearDown();
        renderer.reset();
    }
    // Draws the frame and keeps it as NAME.png in VARNHOLT_TEST_PICTURES, when that is set.
    void Picture(const std::string& name) {
        // A machine without an offscreen device skips the picture and does not fail, since the
        // checks on boxes do not depend on it.
        if (!renderer) return;
        renderer->Render(*world);
        engine::Image image;
        // The capture is tested even when no folder is set. A failed assertion here leaves this
        // helper and marks the test failed, but the calling test carries on.
        ASSERT_TRUE(renderer->Capture(image));
        if (const char* dir = std::getenv("VARNHOLT_TEST_PICTURES"))
            image.SavePng(std::string(dir) + "/" + name + ".png");
    }
    ScreenHub* OpenHub(const std::string& landmass, int reputationLevel = 1) {
        // The player's records are read first and then adjusted, and the hub is queued last, so it
        // opens on the landmass and level given here.
        App::saveData()->LoadPlayerData();
        App::saveData()->hub()->SetDressingId(eHubDressingType::Landmass, landmass);
        App::saveData()->inventory()->reputationLevel = reputationLevel;
        App::screen()->QueueActivation(eScreenType::Hub, {}, nullptr, nullptr, nullptr,
                                       eScreenActivationTransitionType::DeactivateAll);
        // Null tells the caller that the hub did not become active in time; the tests assert on it
        // before using the hub.
        if (!WaitForActive(eScreenType::Hub)) return nullptr;
        for (int i = 0; i < 45; ++i) loop->RunFrame();  // the labels have grown in
        return static_cast<ScreenHub*>(App::screen()->GetCurrentScreen());
    }

    std::unique_ptr<engine::Renderer> renderer;
};

// Drawn at the size its parameter names (`width` and `height`).
template <class Param>
class SizedPicture : public OffscreenMetaFixture, public ::testing::WithParamInterface<Param> {
protected:
    // Needs nothing but `width` and `height` from the parameter, so both HubPicture and ScreenSize
    // fit. The base depends on the template argument, hence `this->` to find GetParam.
    engine::Vector2 PictureSize() const override {
        const Param& p = this->GetParam();
        return {static_cast<float>(p.width), static_cast<float>(p.height)};
    }
};

using HubLayoutPicture = SizedPicture<HubPicture>;

TEST_P(HubLayoutPicture, EveryLabelIsClearOfTheTopBarAndOnScreen) {
    const HubPicture picture = GetParam();
    ScreenHub* hub = OpenHub(picture.landmass);
    ASSERT_NE(hub, nullptr);
    // Confirms that the requested landmass was really loaded; otherwise the boxes below would
    // describe another arrangement of buildings.
    ASSERT_EQ(hub->landmassAssetName(), picture.landmass);
    ASSERT_NE(hub->playerInfoTopBar(), nullptr);
    Picture(std::string("hub-") + picture.landmass + "-" + std::to_string(picture.width) + "x" +
            std::to_string(picture.height));

    const ScreenBox bar = BoxOf(*hub->playerInfoTopBar());
    // An empty bar box would have min above max and make the comparison with the labels
    // meaningless.
    ASSERT_LT(bar.minY, bar.maxY);
    ASSERT_FALSE(hub->selectables().empty());
    for (const auto& building : hub->selectables()) {
        ASSERT_TRUE(building && building->ui());
        // Children are included here, so a lock that sticks out of its label counts towards the
        // label's extent.
        const ScreenBox label = BoxOf(*building->ui(), true);
        const std::string what = std::string(picture.landmass) + " label of building type " +
                                 std::to_string(static_cast<int>(building->type()));
        // Either side of the bar is accepted, so the check holds whichever way the y axis runs.
        // With a bar at 640..720, a label ending at exactly 640 passes.
        EXPECT_TRUE(label.maxY <= bar.minY || label.minY >= bar.maxY)
            << what << " spans " << label.minY << ".." << label.maxY << ", the top bar " << bar.minY
            << ".." << bar.maxY;
        EXPECT_GE(label.minX, 0) << what;
        EXPECT_LE(label.maxX, picture.width) << what;
        EXPECT_GE(label.minY, 0) << what;
        EXPECT_LE(label.maxY, picture.height) << what;
    }
    // No name covers another.
    const auto& buildings = hub->selectables();
    // Starting `j` after `i` visits each pair once and keeps a label from being compared with
    // itself; five buildings give ten pairs.
    for (size_t i = 0; i < buildings.size(); ++i)
        for (size_t j = i + 1; j < buildings.size(); ++j) {
            // Measured without children, unlike the check against the top bar, so this compares
            // the labels' own rectangles and leaves their locks out.
            const ScreenBox a = BoxOf(*buildings[i]->ui()), b = BoxOf(*buildings[j]->ui());
            EXPECT_TRUE(a.maxX <= b.minX || b.maxX <= a.minX || a.maxY <= b.minY ||
                        b.maxY <= a.minY)
                << picture.landmass << ": the labels of building types "
                << static_cast<int>(buildings[i]->type()) << " and "
                << static_cast<int>(buildings[j]->type()) << " overlap";
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HubLayoutPicture,
                         ::testing::Values(HubPicture{1280, 720, "LandmassDefault"},
                                           HubPicture{1920, 1080, "LandmassDefault"},
                                           HubPicture{1280, 720, "LandmassYinYang"},
                                           HubPicture{1920, 1080, "LandmassYinYang"}),
                         [](const auto& info) {
                             // Test names must be unique within the suite. Each size occurs with
                             // both landmasses, so the landmass is part of the name, as in
                             // LandmassYinYang_1920x1080.
                             return std::string(info.param.landmass) + "_" +
                                    std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

using LadderAndPopupPictures = OffscreenMetaFixture;

// The ladder of a player at level 6 with three rewards claimed, and the popup of a building
// still locked, over the hub.
TEST_F(LadderAndPopupPictures, TheLadderShowsThePlayersLevelAndTheLockedPopupItsButton) {
    ScreenHub* hub = OpenHub("LandmassDefault", 6);
    ASSERT_NE(hub, nullptr);
    // Set before the ladder is opened. Level 6 is reached but absent from the list, which is why
    // its claim button is expected below.
    App::saveData()->inventory()->reputationLevelRewardClaimed = {1, 2, 3};
    Press(hub->playerInfoTopBar()->reputationLevelBar()->button());
    ASSERT_TRUE(WaitForActive(eScreenType::ReputationLevel));
    for (int i = 0; i < 30; ++i) loop->RunFrame();
    auto* ladder = static_cast<ScreenReputationLevel*>(App::screen()->GetCurrentScreen());
    Picture("reputation-1280x720");
    // The level reached and the one after it are in view, the reached one to be claimed.
    const ScreenBox view = BoxOf(*ladder->scrollRect()->viewport());
    for (int level : {6, 7}) {
        // One pixel of slack on either side absorbs rounding. Just the horizontal extent is
        // compared with the viewport.
        const ScreenBox segment = BoxOf(*ladder->GetSegment(level)->rectTransform());
        EXPECT_GE(segment.minX, view.minX - 1) << level;
        EXPECT_LE(segment.maxX, view.maxX + 1) << level;
    }
    // Checks the button together with its parents: a button switched on inside a hidden reward
    // would not count.
    EXPECT_TRUE(ladder->GetSegment(6)->reward()->claimButton()->gameObject()->activeInHierarchy());

    Press(ladder->playerInfoTopBar()->mainButton());
    ASSERT_TRUE(WaitForActive(eScreenType::Hub));
    for (int i = 0; i < 30; ++i) loop->RunFrame();
    // Fetched again after the trip through the ladder, so nothing relies on the earlier pointer
    // still being the current hub.
    hub = static_cast<ScreenHub*>(App::screen()->GetCurrentScreen());
    ScreenHubSelectable* townHall = nullptr;
    for (const auto& building : hub->selectables())
        if (building->type() == eWorldPortSelectableType::TownHall) townHall = building.get();
    ASSERT_NE(townHall, nullptr);
    Press(townHall->ui()->button());
    ASSERT_TRUE(WaitForActive(eScreenType::GenericPopup));
    for (int i = 0; i < 30; ++i) loop->RunFrame();
    auto* popup = static_cast<ScreenGenericPopup*>(App::screen()->GetCurrentScreen());
    Picture("popup-1280x720");
    EXPECT_EQ(popup->titleText()->text(), "Locked");
    // Stops the test before `front()` is called on an empty list.
    ASSERT_EQ(popup->actionButtons().size(), 1u);
    const ScreenBox button = BoxOf(*popup->actionButtons().front().get());
    EXPECT_GT(button.minX, 0);
    // 720 is the default picture height, which this fixture does not override.
    EXPECT_LT(button.maxY, 720);
}

struct ScreenSize {
    int width, height;
};

using OnboardingPointerPicture = SizedPicture<ScreenSize>;

// The shipyard's first upgrade, forced once the harbour's step is done: the hand at rest touches
// the level-up button it points at from the left, and neither it nor its hint covers the button;
// the hint leaves the stats it asks to raise in sight.
TEST_P(OnboardingPointerPicture, TheShipyardsHandPointsAtItsButtonWithoutCoveringIt) {
    App::saveData()->LoadPlayerData();
    // The battle is recorded as started and completed and the harbour's step as done before the
    // shipyard is queued, so it opens with its own step due.
    App::saveData()->battle()->MarkBattleStart("Onboarding03");
    App::saveData()->battle()->MarkBattleComplete("Onboarding03");
    App::saveData()->inventory()->MarkOnboardingStepComplete("OnboardingStepHubShipyard");
    App::screen()->QueueActivation(eScreenType::Shipyard, {}, nullptr, nullptr, nullptr,
                                   eScreenActivationTransitionType::DeactivateAll);
    ASSERT_TRUE(WaitForActive(eScreenType::Shipyard));
    for (int i = 0; i < 45; ++i) loop->RunFrame();
    // The world may hold several of these components; the one that is forcing at this moment is
    // the one to measure.
    OnboardingForceButtonClickUI* force = nullptr;
    for (OnboardingForceButtonClickUI* each :
         world->FindObjectsOfType<OnboardingForceButtonClickUI>())
        if (each->isForcing()) force = each;
    ASSERT_NE(force, nullptr);
    OnboardingPointerUI* pointer = force->pointer();
    ASSERT_NE(pointer, nullptr);
    pointer->PlayPointerAnimation();  // back at rest, where the bob starts
    // Brings the layout up to date with the restarted animation without running a frame, which
    // would move the hand on from its resting place.
    engine::ui::Canvas::ForceUpdateCanvases();
    Picture("shipyard-onboarding-" + std::to_string(GetParam().width) + "x" +
            std::to_string(GetParam().height));

    const ScreenBox button = BoxOf(*force);
    auto* hand = pointer->pointerTrans()->gameObject()->GetComponent<engine::ui::RectTransform>();
    const ScreenBox handBox = BoxOf(*hand);
    const ScreenBox hint = BoxOf(
        *pointer->descriptionBoxTrans()->gameObject()->GetComponent<engine::ui::RectTransform>());
    // The pivot is the fingertip.
    const engine::Vector2 tip = hand->canvas()->CanvasToScreen(hand->LocalToCanvas({0, 0}));
    // The tip has to be more than 10 pixels inside the button's top and bottom edges, so that it
    // clearly points at this button.
    EXPECT_GT(tip.y, button.minY + 10);
    EXPECT_LT(tip.y, button.maxY - 10);
    // Together with the next check this leaves a narrow window across: for a button starting at x
    // = 400 the tip may lie from 380 to 401.
    EXPECT_LE(tip.x, button.minX + 1) << "the finger reaches into the button";
    EXPECT_GE(tip.x, button.minX - 20) << "the finger stops short of the button";
    EXPECT_LE(handBox.maxX, button.minX + 1);
    // With the check before it this fixes the order from left to right as hint, hand, button, with
    // a pixel of slack at each joint.
    EXPECT_LE(hint.maxX, handBox.minX + 1);
    std::vector<ScreenShipyardStatCell*> cells = world->FindObjectsOfType<ScreenShipyardStatCell>();
    // Without any cells the loop below would pass without having compared anything.
    ASSERT_FALSE(cells.empty());
    for (ScreenShipyardStatCell* cell : cells)
        EXPECT_FALSE(Overlap(hint, BoxOf(*cell))) << cell->gameObject()->name();
    // The hint's right edge is already bounded by the hand, so the left edge is the one that could
    // leave the picture on the narrower screen.
    EXPECT_GE(hint.minX, 0) << "the hint runs off the screen";
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, OnboardingPointerPicture,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace varnholt
