// The scripted test arena through the real root scene, loading chain, screens and frame loop:
// the intro cut-scene (a takeover) shows its harbour shot and blends back to the follow camera,
// holds at its dialogue clip until the dialogue screen has closed, and on its end starts the
// wave; sinking the wave's two raiders completes its objective, which opens the outro dialogue.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/catalogue.h"
#include "engine/assets/json_reader.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera_director.h"
#include "engine/camera/follow_camera.h"
#include "engine/core/frame_loop.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/system/storage.h"
#include "engine/timeline/timeline_player.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/screens/ScreenController.h"
#include "game/screens/appLoading/AppLoadingSteps.h"
#include "game/screens/dialogue/ScreenDialogue.h"
#include "game/setup/GameTypes.h"
#include "game/world/BattleInfo.h"
#include "game/world/BattleLaunch.h"
#include "game/world/ScreenWorldPlunder.h"
#include "game/world/scripting/ScreenWorldActivatorGroup.h"
#include "game/world/scripting/TimelineScriptReceivers.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitBaseHealth.h"
#include "game/world/units/WorldUnitNpc.h"
#include "tests/support/log_capture.h"

namespace varnholt {
namespace {

// Runs one scripted battle from the root scene to its outro dialogue and checks the timing of each
// hand-over on the way. Start requests the world screen, loads the root scene and steps frames
// until the battle is playing, then picks out the intro's timeline player and the camera director
// that the checks read. The single test advances simulated time in small stretches, so each
// expectation depends on the total time spent by the stretches before it. Waiting loops are capped
// at 300 frames, which turns a stalled script into a failed assertion instead of a hang.
class ScriptedCove : public ::testing::Test {
protected:
    ~ScriptedCove() override {
        // The requested-screen function captures this fixture, so it has to be cleared before the
        // members it reads are destroyed.
        AppLoadingSteps::SetRequestedScreen(nullptr);
        std::filesystem::remove_all(dir);
    }
    void Start() {
        std::filesystem::remove_all(dir);
        // Set before the root scene loads, so that the game starts up with its persistent data
        // path already inside the test's own directory.
        engine::Storage::SetPersistentDataPathOverride(dir.string());
        ASSERT_TRUE(engine::ReadJson(R"({ "id": "ScriptedCove", "userCount": 1,
            "arenaArtSceneAssetId": { "asset": "PlunderCoveArt" },
            "arenaContentSceneAssetId": { "asset": "ScriptedCoveContent" },
            "endCondition": [], "countdownTimer": 0, "starScoreRequirements": [1000] })",
                                     "inline.json", battle));
        // The battle is read when the function is called, not here, so it must be filled in
        // beforehand and must stay alive as a member.
        AppLoadingSteps::SetRequestedScreen(
            [this] { return BattleLaunch::WorldScreenFor(battle, 1); });
        ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
        // Stops at the first status other than None. The assertion after the loop then requires
        // that status to be Playing, so a battle that went straight to another state fails here.
        for (int i = 0; i < 300; ++i) {
            screen = Top<ScreenWorldPlunder>();
            if (screen && screen->worldStatus() != eScreenWorldStatus::None) break;
            loop.RunFrame();
        }
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->worldStatus(), eScreenWorldStatus::Playing);
        units = screen->unitController();
        for (auto* player : world.FindObjectsOfType<engine::TimelinePlayer>(true))
            if (player->gameObject()->name() == "IntroStep") intro = player;
        ASSERT_NE(intro, nullptr);
        // Subscribed before the intro can finish, so that the list holds every id it sends from
        // here on.
        intro->GetComponent<TimelineIdReceiver>()->notifyEvent.Subscribe(
            [this](const std::string& id) { cues.push_back(id); });
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        brain = camera->GetComponent<engine::CameraDirector>();
        ASSERT_NE(brain, nullptr);
    }
    template <class T>
    T* Top() const {
        // Gives null while there is no screen controller yet and also when the current screen is
        // of another type, so callers can poll it during loading.
        ScreenController* screens = App::screen();
        return screens ? dynamic_cast<T*>(screens->GetCurrentScreen()) : nullptr;
    }
    // A dialogue that is on top but not yet active does not count. Returns null after 300 frames
    // without one, which callers must check.
    ScreenDialogue* WaitForDialogue() {
        for (int i = 0; i < 300; ++i) {
            auto* dialogue = Top<ScreenDialogue>();
            if (dialogue && dialogue->status() == eScreenStatus::Active) return dialogue;
            loop.RunFrame();
        }
        return nullptr;
    }
    void Seconds(float seconds) {
        // The frame runs before its delta is added, so the time counted is that of frames already
        // run. It can overshoot by part of a frame, which is why the checks keep clear of exact
        // clip edges.
        for (float t = 0; t < seconds; t += engine::Time::deltaTime()) loop.RunFrame();
    }
    std::string LiveShot() const {
        engine::VirtualCamera* live = brain->liveCamera();
        return live ? live->gameObject()->name() : "";
    }

    // Member order matters here. The log comes first to catch messages from everything after it,
    // and the types are registered before the world and catalogue are built. The battle and the
    // cue list precede the world, so they outlive the objects that refer to them.
    test::LogCapture log;
    bool registered = (RegisterAssetKinds(), RegisterGameTypes(), true);
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("varnholt_scripted_cove_" + std::to_string(::getpid()));
    BattlePlunderInfo battle;
    std::vector<std::string> cues;
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    engine::FrameLoop loop{world, engine::FrameLoop::Clock::Simulated};
    ScreenWorldPlunder* screen = nullptr;
    ScreenWorldUnitController* units = nullptr;
    engine::TimelinePlayer* intro = nullptr;
    engine::CameraDirector* brain = nullptr;
};

TEST_F(ScriptedCove, TheIntroHoldsForItsDialogueAndTheWaveLeadsToTheOutro) {
    // A fatal assertion inside Start only leaves Start, so this wrapper is what stops the test
    // from going on with null pointers.
    ASSERT_NO_FATAL_FAILURE(Start());
    // Just past the sound clip at 0.5 s and well inside the shot, which lasts until 2 s.
    Seconds(0.6f);
    EXPECT_TRUE(intro->isPlaying());
    EXPECT_EQ(screen->takeoverCount(), 1);
    EXPECT_TRUE(ScreenWorld::isPaused());
    EXPECT_EQ(LiveShot(), "HarbourShot");
    EXPECT_EQ(units->npcUnitCount(), 0) << "the wave waits for the intro";
    // The sound clip at 0.5 s is made at the shot, as a positional sound.
    engine::Vector3 shotPlace = brain->liveCamera()->transform().position();
    int cannons = 0;
    for (engine::AudioSource* source : world.FindObjectsOfType<engine::AudioSource>())
        cannons += source->clip() &&
                   source->clip()->name().find("CannonTriggerSfx") != std::string::npos &&
                   source->spatialBlend() == 1 &&
                   (source->transform().position() - shotPlace).magnitude() < 1e-3f;
    EXPECT_EQ(cannons, 1);

    // The shot's clip ends at 2 s: back to the follow camera over its one-second blend.
    Seconds(2.0f);
    // About 2.6 s in, the follow camera is already the live one although the blend from 2 s to 3 s
    // is still running. The next stretch reaches about 3.2 s, past its end.
    EXPECT_EQ(LiveShot(), "FollowCamera");
    EXPECT_TRUE(brain->isBlending());
    Seconds(0.6f);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_LT((brain->pose().position - screen->followCamera()->transform().position()).magnitude(),
              1e-3f);

    // The dialogue clip at 3-4 s opens its dialogue and holds just under 4 s until it closes.
    ScreenDialogue* dialogue = WaitForDialogue();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->initialiseData()->dialogueInfo->id, "DialogueOnboarding01Intro");
    // Three seconds is far more than what remains of the clip, so an intro that did not hold would
    // have run past 4 s.
    Seconds(3);
    EXPECT_TRUE(intro->isPlaying());
    // The two checks together pin the held time to a hair below the clip's end: within a billionth
    // of 4, yet not 4 itself.
    EXPECT_NEAR(intro->time(), 4.0, 1e-9);
    EXPECT_LT(intro->time(), 4.0);
    // Only begins the closing. One frame later the timeline must still be held, because it waits
    // for the screen to be gone and not for the request.
    dialogue->FinishedDisplaying(true);
    loop.RunFrame();
    EXPECT_LT(intro->time(), 4.0) << "held until the dialogue screen has finished closing";
    int closing = 0;
    for (;
         closing < 300 && !(Top<ScreenWorldPlunder>() && screen->status() == eScreenStatus::Active);
         ++closing) {
        if (!App::screen()->IsScreenInHierarchy(eScreenType::Dialogue))
            EXPECT_LT(intro->time(), 4.0) << "still held while the dialogue screen closes";
        loop.RunFrame();
    }
    // Reaching 300 means the world screen never became active on top again.
    ASSERT_LT(closing, 300);
    Seconds(0.3f);
    EXPECT_GT(intro->time(), 4.0) << "runs on from where it held";

    // Its end completes the intro: the wave comes and the takeover goes.
    Seconds(1.2f);
    EXPECT_EQ(cues, std::vector<std::string>{"IntroFinished"});
    EXPECT_FALSE(intro->isPlaying());
    EXPECT_FALSE(intro->gameObject()->activeSelf());
    EXPECT_EQ(screen->takeoverCount(), 0);
    EXPECT_FALSE(ScreenWorld::isPaused());
    ASSERT_EQ(units->npcUnitCount(), 2);

    // A copy of the list, because a sunk ship leaves the controller's own list and would shift the
    // index of the second raider.
    std::vector<WorldUnitNpc*> raiders = units->npcUnits();
    raiders[0]->Base()->health()->Kill();
    loop.RunFrame();
    // The queue is checked too, so an outro that was requested after one sinking but not yet shown
    // would also fail.
    EXPECT_FALSE(App::screen()->IsScreenInHierarchyOrQueue(eScreenType::Dialogue));
    raiders[1]->Base()->health()->Kill();
    dialogue = WaitForDialogue();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->initialiseData()->dialogueInfo->id, "DialogueOnboarding01Outro");

    // Switched off while its dialogue is still up, the outro closes it.
    ScreenWorldActivatorGroup* outro = nullptr;
    for (auto* group : world.FindObjectsOfType<ScreenWorldActivatorGroup>(true))
        if (group->gameObject()->name() == "OutroStep") outro = group;
    ASSERT_NE(outro, nullptr);
    outro->Deactivate(outro);
    // Closing takes frames, so the loop waits until the dialogue is neither shown nor queued.
    for (int i = 0; i < 300 && App::screen()->IsScreenInHierarchyOrQueue(eScreenType::Dialogue);
         ++i)
        loop.RunFrame();
    EXPECT_FALSE(App::screen()->IsScreenInHierarchyOrQueue(eScreenType::Dialogue));
    EXPECT_EQ(Top<ScreenWorldPlunder>(), screen);

    auto reported = [this](const std::string& id) {
        int n = 0;
        // A line counts only if it holds both the message and the id, so the result is how often
        // that one step was reported.
        for (const auto& line : log.lines)
            n += line.text.find("Battle Progressive Activator Activated") != std::string::npos &&
                 line.text.find(id) != std::string::npos;
        return n;
    };
    EXPECT_EQ(reported("ScriptedCoveIntro"), 1);
    EXPECT_EQ(reported("ScriptedCoveWave"), 1);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace varnholt
