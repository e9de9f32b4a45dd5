// Forced onboarding presses in the real frame loop: the hub's shipyard label after the last
// lesson, and a reputation claim. Touches are injected the way the window delivers them.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/json_reader.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/OnboardingStepInfo.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/SaveDataController.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/hub/ScreenHub.h"
#include "game/screens/hub/ScreenHubSelectable.h"
#include "game/screens/hub/ScreenHubUIBattleButton.h"
#include "game/screens/hub/ScreenHubUISelectable.h"
#include "game/screens/onboarding/OnboardingForceButtonClickUI.h"
#include "game/screens/onboarding/OnboardingPointerUI.h"
#include "game/screens/reputation/ScreenReputationLevel.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegment.h"
#include "game/screens/reputation/ScreenReputationLevelUIBarSegmentReward.h"
#include "game/screens/topbar/PlayerInfoTopBarUI.h"
#include "game/screens/topbar/PlayerInfoTopBarUIMainButton.h"
#include "game/screens/topbar/PlayerInfoTopBarUIReputationLevelBar.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/world/BattleInfo.h"
#include "tests/game/screens/meta_screen_fixture.h"

namespace varnholt {
namespace {

const std::string kLastLesson = "Onboarding03";
const std::string kHubStep = "OnboardingStepHubShipyard";

class OnboardingForceButtonClickTest : public testing::MetaScreenFixture {
protected:
    InventorySaveData* inventory() { return App::saveData()->inventory(); }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) loop->RunFrame();
    }
    ScreenHub* OpenHub() {
        App::saveData()->LoadPlayerData();
        return OpenHubOnRecords();
    }
    ScreenHub* OpenHubOnRecords() {
        App::screen()->QueueActivation(eScreenType::Hub, {}, nullptr, nullptr, nullptr,
                                       eScreenActivationTransitionType::DeactivateAll);
        if (!WaitForActive(eScreenType::Hub)) return nullptr;
        return static_cast<ScreenHub*>(App::screen()->GetCurrentScreen());
    }
    static ScreenHubUISelectable* ShipyardLabel(ScreenHub* hub) {
        for (const auto& s : hub->selectables())
            if (s && s->type() == eWorldPortSelectableType::Shipyard) return s->ui();
        return nullptr;
    }
    static void CompleteLastLesson() {
        App::saveData()->battle()->MarkBattleStart(kLastLesson);
        App::saveData()->battle()->MarkBattleComplete(kLastLesson);
    }
    // The button's forced press for the step (any step when none is named).
    static OnboardingForceButtonClickUI* ForceOf(ButtonGenericEmpty* button,
                                                 const OnboardingStepInfo* step = nullptr) {
        std::vector<OnboardingForceButtonClickUI*> forces;
        if (button) button->gameObject()->GetComponents(forces);
        for (OnboardingForceButtonClickUI* force : forces)
            if (!step || force->stepInfo() == step) return force;
        return nullptr;
    }
    static int HolderCount(ScreenBase* screen) {
        engine::Transform* foreground = screen->ui()->foregroundTrans();
        int n = 0;
        for (engine::Transform* child : foreground->children())
            n += child->gameObject()->name() == OnboardingForceButtonClickUI::kHolderName;
        return n;
    }
    static std::unique_ptr<OnboardingStepInfo> ReadStep(const std::string& json) {
        std::unique_ptr<OnboardingStepInfo> step;
        EXPECT_TRUE(engine::ReadJson(json, "step.json", step));
        return step;
    }
    // A first reward waiting to be claimed, and no step of the shipped ones active.
    ScreenReputationLevel* OpenReputationAtLevelOne() {
        App::saveData()->LoadPlayerData();
        inventory()->reputationLevel = 1;
        App::screen()->QueueActivation(eScreenType::ReputationLevel, {}, nullptr, nullptr, nullptr,
                                       eScreenActivationTransitionType::DeactivateAll);
        if (!WaitForActive(eScreenType::ReputationLevel)) return nullptr;
        return static_cast<ScreenReputationLevel*>(App::screen()->GetCurrentScreen());
    }
    bool StillOn(eScreenType type) {
        RunFrames(40);
        ScreenBase* top = App::screen()->GetCurrentScreen();
        return top && top->screenType() == type && App::screen()->queuedCount() == 0 &&
               !App::screen()->isBusy();
    }
};

// The pointer at the label, the hint, the label lifted over a holder that takes every other
// touch, and the press that opens the shipyard and completes the step for good.
TEST_F(OnboardingForceButtonClickTest,
       AfterTheLastLessonTheShipyardLabelIsForcedAndOthersSwallowed) {
    App::saveData()->LoadPlayerData();
    CompleteLastLesson();
    ScreenHub* hub = OpenHubOnRecords();
    ASSERT_NE(hub, nullptr);
    ScreenHubUISelectable* label = ShipyardLabel(hub);
    ASSERT_NE(label, nullptr);
    ButtonGenericEmpty* button = label->button();
    const engine::Vector2 size = button->rectTransform()->rect().size();
    RunFrames(30);
    OnboardingForceButtonClickUI* force = ForceOf(button);
    ASSERT_NE(force, nullptr);
    ASSERT_TRUE(force->isForcing());
    EXPECT_EQ(HolderCount(hub), 1);
    engine::Transform* holder = force->holderTransform();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetSiblingIndex(), 0);
    EXPECT_EQ(button->transform().parent(), holder);
    // Lifted at its size and where the label shows it.
    EXPECT_EQ(button->rectTransform()->rect().size(), size);
    const engine::Vector2 labelCentre =
        label->GetComponent<engine::ui::RectTransform>()->rect().center();
    EXPECT_EQ(button->transform().position(),
              label->transform().TransformPoint({labelCentre.x, labelCentre.y, 0}));
    OnboardingPointerUI* pointer = force->pointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->transform().parent(), holder);
    // The authored offset is in the holder's units.
    EXPECT_EQ(holder->InverseTransformPoint(pointer->transform().position()) -
                  holder->InverseTransformPoint(button->transform().position()),
              force->stepInfo()->pointerPositionOffset());
    EXPECT_EQ(pointer->descriptionText()->text(), "Visit the shipyard!");
    EXPECT_TRUE(pointer->descriptionBoxTrans()->gameObject()->activeInHierarchy());
    EXPECT_TRUE(pointer->isAnimating());

    Press(hub->battleButton());
    EXPECT_TRUE(StillOn(eScreenType::Hub));
    Press(hub->playerInfoTopBar()->reputationLevelBar()->button());
    EXPECT_TRUE(StillOn(eScreenType::Hub));
    EXPECT_FALSE(inventory()->IsOnboardingStepMarkedComplete(kHubStep));

    Press(button);
    EXPECT_TRUE(inventory()->IsOnboardingStepMarkedComplete(kHubStep));
    EXPECT_FALSE(force->isForcing());
    EXPECT_EQ(button->transform().parent()->gameObject(), label->gameObject());
    EXPECT_EQ(HolderCount(hub), 0);
    ASSERT_TRUE(WaitForActive(eScreenType::Shipyard));

    // Written with the frame: a new start never forces it again.
    App::saveData()->LoadPlayerData();
    EXPECT_TRUE(inventory()->IsOnboardingStepMarkedComplete(kHubStep));
    hub = OpenHubOnRecords();
    ASSERT_NE(hub, nullptr);
    RunFrames(30);
    EXPECT_EQ(HolderCount(hub), 0);
}

// A step already complete, and one whose requirements are met only after the first frame:
// neither is forced, and the building and the battle button answer as usual.
TEST_F(OnboardingForceButtonClickTest, ACompleteStepOrOneUnmetOnTheFirstFrameIsNeverForced) {
    struct Case {
        const char* name;
        bool completeBefore;
    } cases[] = {{"unmet on the first frame", false}, {"complete before", true}};
    App::saveData()->LoadPlayerData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.completeBefore) {
            CompleteLastLesson();
            inventory()->MarkOnboardingStepComplete(kHubStep);
        }
        ScreenHub* hub = OpenHubOnRecords();
        ASSERT_NE(hub, nullptr);
        RunFrames(2);
        if (!c.completeBefore) CompleteLastLesson();
        RunFrames(30);
        EXPECT_EQ(HolderCount(hub), 0);
        OnboardingForceButtonClickUI* force = ForceOf(ShipyardLabel(hub)->button());
        ASSERT_NE(force, nullptr);
        EXPECT_FALSE(force->isForcing());
        Press(ShipyardLabel(hub)->button());
        ASSERT_TRUE(WaitForActive(eScreenType::Shipyard));
    }
}

// A claim forced by a step that keeps its overlay: the claim goes through, the button goes back
// to its reward, and the holder and pointer stay until the screen goes.
TEST_F(OnboardingForceButtonClickTest, AStepKeptOnClickLeavesHolderAndPointerBehind) {
    ScreenReputationLevel* screen = OpenReputationAtLevelOne();
    ASSERT_NE(screen, nullptr);
    std::unique_ptr<OnboardingStepInfo> step = ReadStep(R"({
        "$type": "OnboardingStepButtonInfo", "_id": "StepKept",
        "_pointerAssetReference": {"asset": "OnboardingPointerPrefab"},
        "_pointerPositionOffset": [10, 50, 0], "_textId": "", "_destroyOnClick": false })");
    ASSERT_NE(step, nullptr);
    ScreenReputationLevelUIBarSegment* segment = screen->GetSegment(1);
    ButtonGenericImageAndText* claim = segment->reward()->claimButton();
    engine::Transform* rewardTransform = claim->transform().parent();
    segment->AddOnboardingForceButtonClick(static_cast<OnboardingStepButtonInfo*>(step.get()));
    RunFrames(30);
    // The segment's own step for the level, not yet active, sits beside it.
    OnboardingForceButtonClickUI* force = ForceOf(claim, step.get());
    ASSERT_NE(force, nullptr);
    ASSERT_TRUE(force->isForcing());
    OnboardingPointerUI* pointer = force->pointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_FALSE(pointer->descriptionBoxTrans()->gameObject()->activeSelf());

    // The top bar's back button lies under the holder.
    Press(screen->playerInfoTopBar()->mainButton());
    EXPECT_TRUE(StillOn(eScreenType::ReputationLevel));
    EXPECT_TRUE(inventory()->reputationLevelRewardClaimed.empty());

    Press(claim);
    EXPECT_EQ(inventory()->reputationLevelRewardClaimed, std::vector<int32_t>{1});
    EXPECT_TRUE(inventory()->IsOnboardingStepMarkedComplete("StepKept"));
    EXPECT_EQ(claim->transform().parent(), rewardTransform);
    RunFrames(5);
    EXPECT_EQ(HolderCount(screen), 1);
    EXPECT_NE(force->holderTransform(), nullptr);
    ASSERT_NE(force->pointer(), nullptr);
    EXPECT_TRUE(force->pointer()->gameObject()->activeInHierarchy());
}

// A button in its inactive look that does not react would never take the press: forcing it would
// lock the screen, so it is left alone.
TEST_F(OnboardingForceButtonClickTest, AButtonThatWouldNotTakeThePressIsNotForced) {
    ScreenReputationLevel* screen = OpenReputationAtLevelOne();
    ASSERT_NE(screen, nullptr);
    std::unique_ptr<OnboardingStepInfo> step = ReadStep(R"({
        "$type": "OnboardingStepButtonInfo", "_id": "StepInactive",
        "_pointerAssetReference": {"asset": "OnboardingPointerPrefab"}, "_destroyOnClick": true })");
    ASSERT_NE(step, nullptr);
    ButtonGenericImageAndText* claim = screen->GetSegment(1)->reward()->claimButton();
    claim->SetActive(false);
    ASSERT_FALSE(claim->isReactiveWhenInactive());
    claim->AddOnboardingForceButtonClick(static_cast<OnboardingStepButtonInfo*>(step.get()));
    RunFrames(10);
    ASSERT_NE(ForceOf(claim, step.get()), nullptr);
    EXPECT_FALSE(ForceOf(claim, step.get())->isForcing());
    EXPECT_EQ(HolderCount(screen), 0);
    Press(screen->playerInfoTopBar()->mainButton());
    EXPECT_TRUE(WaitForActive(eScreenType::Hub));
}

}  // namespace
}  // namespace varnholt
