// The onboarding battles as shipped, started as `--battle ID --autoplay` starts them and played
// by the automatic player (its helm, dialogues skipped through their skip button): each
// script runs its steps in order to its last objective and the battle ends on its last star.
// The order of battles follows the table: the onboarding ones first, then the pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera_director.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/screens/ScreenController.h"
#include "game/screens/dialogue/ScreenDialogue.h"
#include "game/ui/UIStarScoreBar.h"
#include "game/world/BattleDefs.h"
#include "game/world/BattleInfo.h"
#include "game/world/BattlePlunderData.h"
#include "game/world/ScreenWorldPlunder.h"
#include "game/world/hud/ScreenWorldPlunderUIUserPanel.h"
#include "game/world/hud/ScreenWorldUICountdownTimer.h"
#include "game/world/hud/ScreenWorldUIInput.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/items/WorldItemSpawnPoint.h"
#include "game/world/scripting/ScreenWorldOnboardingDialogueActivator.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitNpc.h"
#include "game/world/vfx/VfxController.h"
#include "tests/support/headless_battle.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

using Lines = std::vector<std::string>;

class OnboardingBattles : public ::testing::Test {
protected:
    void Start(const std::string& battleId) {
        battle = std::make_unique<test::HeadlessBattle>(
            test::HeadlessBattle::Options{.battleId = battleId, .users = 0, .autoplay = true});
        ASSERT_TRUE(battle->rootLoaded());
        ASSERT_TRUE(battle->RunUntilPlaying());
        screen = battle->screen();
        ASSERT_EQ(screen->battleData()->info()->id(), battleId);
        sunk = {screen->unitController()->npcKilledEvent, [this](WorldUnitNpc*) { ++sinkings; }};
        for (auto* bubble :
             battle->world().FindObjectsOfType<ScreenWorldOnboardingDialogueActivator>(true))
            bubbles.push_back(bubble);
    }
    template <class T>
    T* Top() const {
        ScreenController* screens = App::screen();
        return screens ? dynamic_cast<T*>(screens->GetCurrentScreen()) : nullptr;
    }
    std::string LiveShot() const {
        auto* brain = engine::Camera::main()->GetComponent<engine::CameraDirector>();
        engine::VirtualCamera* live = brain ? brain->liveCamera() : nullptr;
        return live ? live->gameObject()->name() : "";
    }
    // Plays until the battle has ended (or `seconds` have passed) as the automatic player plays,
    // noting every dialogue that opens and every bubble's new words and, with `sinkShips`,
    // sinking every NPC ship as it comes.
    void Play(float seconds, bool sinkShips) {
        for (float t = 0; t < seconds && screen->worldStatus() == eScreenWorldStatus::Playing;
             t += engine::Time::deltaTime()) {
            if (auto* dialogue = Top<ScreenDialogue>(); dialogue && dialogue != seen) {
                dialogues.push_back(dialogue->initialiseData()->dialogueInfo->id);
                seen = dialogue;
            }
            // A sinking leaves the list of NPC ships (an escort's with its leader's), so each
            // ship is looked up afresh.
            const auto& npcs = screen->unitController()->npcUnits();
            for (size_t left = npcs.size(); sinkShips && left > 0 && !npcs.empty(); --left)
                npcs.front()->Base()->health()->Kill();
            for (auto* bubble : bubbles) {
                const std::string& said = bubble->dialogueText()->text();
                if (bubble->gameObject()->activeInHierarchy() && !said.empty() &&
                    (bubbleLines.empty() || bubbleLines.back() != said))
                    bubbleLines.push_back(said);
            }
            battle->loop().RunFrame();
        }
    }
    test::LogCapture log;
    std::unique_ptr<test::HeadlessBattle> battle;
    ScreenWorldPlunder* screen = nullptr;
    ScreenDialogue* seen = nullptr;
    engine::ScopedSubscription<WorldUnitNpc*> sunk;
    int sinkings = 0;
    std::vector<ScreenWorldOnboardingDialogueActivator*> bubbles;
    Lines dialogues, bubbleLines;
};

TEST_F(OnboardingBattles, TheFirstOpensOverTheHarbourMouthAndEndsWhenTheChannelIsGathered) {
    ASSERT_NO_FATAL_FAILURE(Start("Onboarding01"));
    battle->RunFrames(20);
    EXPECT_EQ(screen->takeoverCount(), 1);
    EXPECT_EQ(LiveShot(), "HarbourMouthShot");
    EXPECT_FALSE(screen->isInputEnabled()) << "no steering under the opening cut-scene";
    EXPECT_FALSE(screen->uiInput()->isInputEnabled());
    EXPECT_EQ(screen->itemController()->itemCount(), 0) << "the treasure waits for the intro";

    Play(120, false);
    EXPECT_EQ(screen->worldStatus(), eScreenWorldStatus::Ended);
    EXPECT_EQ(dialogues, (Lines{"DialogueOnboarding01Intro", "DialogueOnboarding01Outro"}));
    EXPECT_EQ(bubbleLines,
              (Lines{"Drag the left stick to steer!", "Sail near the treasure to scoop it up!"}));
    // Every treasure of the channel and the prize after it was gathered, by the player alone.
    for (auto* point : battle->world().FindObjectsOfType<WorldItemSpawnPoint>(true))
        EXPECT_EQ(point->occupied(), nullptr) << point->gameObject()->name();
    const BattlePlunderData* data = screen->battleData();
    EXPECT_EQ(data->teamScore(), data->info()->GetBiggestStarScoreRequirement());
    EXPECT_EQ(data->orderedUserScoreDatas()[0]->score(), data->teamScore());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(OnboardingBattles, TheSecondTeachesFiringAimingAndTheSpecialOverThreeFights) {
    ASSERT_NO_FATAL_FAILURE(Start("Onboarding02"));
    Play(180, true);
    EXPECT_EQ(screen->worldStatus(), eScreenWorldStatus::Ended);
    EXPECT_EQ(dialogues, (Lines{"DialogueOnboarding02Intro", "DialogueOnboarding02Aim",
                                "DialogueOnboarding02Special", "DialogueOnboarding02Outro"}));
    EXPECT_EQ(bubbleLines, (Lines{"Tap the right stick to fire!", "Drag to aim, let go to fire!",
                                  "Press the special button!"}));
    EXPECT_GE(screen->battleData()->teamScore(),
              screen->battleData()->info()->GetBiggestStarScoreRequirement());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(OnboardingBattles, TheThirdSailsWithRivalsAgainstAWarlordAndHisEscorts) {
    ASSERT_NO_FATAL_FAILURE(Start("Onboarding03"));
    EXPECT_EQ(screen->battleData()->orderedUserScoreDatas().size(), 4u);
    EXPECT_EQ(BattleDefs::info().tutorialAnalyticBattleInfo(), screen->battleData()->info())
        << "finishing it finishes the tutorial";
    Play(300, true);
    EXPECT_EQ(screen->worldStatus(), eScreenWorldStatus::Ended);
    EXPECT_EQ(dialogues, (Lines{"DialogueOnboarding03Intro", "DialogueOnboarding03Warlord",
                                "DialogueOnboarding03Outro"}));
    EXPECT_EQ(bubbleLines,
              (Lines{"Sink ships and grab the loot before the others do!", "Sink the Warlord!"}));
    // Three raiders, a gunboat with two raiders, then the warlord with his two escorts.
    EXPECT_EQ(sinkings, 9);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// Each onboarding arena carries what the pooled one does: the world's effects, the star bar with
// a marker per star, the countdown when the battle has one and a scoreboard row per captain.
class OnboardingArenas : public OnboardingBattles,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(OnboardingArenas, ShowTheBattleHudAndHaveTheWorldEffects) {
    ASSERT_NO_FATAL_FAILURE(Start(GetParam()));
    battle->RunFrames(10);
    const BattlePlunderInfo* info = screen->battleData()->info();
    ASSERT_NE(VfxController::instance(), nullptr);
    EXPECT_EQ(battle->world().FindObjectsOfType<VfxController>().size(), 1u);
    UIStarScoreBar* stars = screen->starScoreBar();
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->gameObject()->activeInHierarchy());
    ASSERT_NE(stars->fillImage(), nullptr) << "a bar to see, not a bare counter";
    ASSERT_NE(stars->scoreText(), nullptr);
    EXPECT_EQ(stars->markers().size(), info->starScoreRequirements().size());
    EXPECT_EQ(screen->countdownTimer()->isShown(), info->countdownTimer() > 0);
    EXPECT_EQ(screen->uiUserPanel()->cells().size(), static_cast<size_t>(info->userCount()));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, OnboardingArenas,
                         ::testing::Values("Onboarding01", "Onboarding02", "Onboarding03"));

TEST_F(OnboardingBattles, ANewPlayerGoesThroughThemInOrderAndThenToThePool) {
    ASSERT_NO_FATAL_FAILURE(Start("Onboarding01"));
    const auto& onboarding = BattleDefs::info().onboardingCollection().battleInfos();
    ASSERT_EQ(onboarding.size(), 3u);
    Lines next;
    for (const auto& battle : onboarding) {
        next.push_back(BattleDefs::GetNextBattleInfo()->id());
        BattleDefs::MarkBattleStart(battle->id());
        BattleDefs::MarkBattleComplete(battle->id(), 1, 1, 0, 0, 0);
    }
    next.push_back(BattleDefs::GetNextBattleInfo()->id());
    EXPECT_EQ(next, (Lines{"Onboarding01", "Onboarding02", "Onboarding03", "PlunderCove"}));
}

}  // namespace
}  // namespace varnholt
