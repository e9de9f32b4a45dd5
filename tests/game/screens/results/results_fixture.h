// A plunder battle of the test's own on the shipped arena, through the real root scene, loading
// chain and frame loop, headless, with a finger that presses buttons by injected touches.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/catalogue.h"
#include "engine/assets/json_reader.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "engine/system/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/pointer_space.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/App.h"
#include "game/app/AssetKinds.h"
#include "game/defs/DefsServices.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/InventoryDefs.h"
#include "game/defs/ItemInfo.h"
#include "game/savedata/BattleSaveData.h"
#include "game/savedata/InventorySaveData.h"
#include "game/savedata/UserSaveData.h"
#include "game/screens/ScreenController.h"
#include "game/screens/results/ScreenBattleResults.h"
#include "game/screens/results/ScreenBattleResultsMvpTabs.h"
#include "game/screens/results/ScreenBattleResultsUIRewardCell.h"
#include "game/screens/results/ScreenBattleResultsUIRewardList.h"
#include "game/screens/results/ScreenBattleResultsUIUserCell.h"
#include "game/screens/results/ScreenBattleResultsUIUserList.h"
#include "game/screens/reward/ScreenReward.h"
#include "game/screens/reward/ScreenSharedInventoryEntryGridUI.h"
#include "game/screens/reward/ScreenSharedInventoryEntryUI.h"
#include "game/setup/GameTypes.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/ui/UIStarScoreBar.h"
#include "game/ui/UIStarScoreBarMarker.h"
#include "game/ui/UnitUIRenderer.h"
#include "game/world/BattleInfo.h"
#include "game/world/BattleLaunch.h"
#include "game/world/ScreenWorldPlunder.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitUser.h"
#include "support/log_capture.h"

namespace varnholt::testing {

// `Start` must run before the helpers that use `world_`. Everything after it advances by whole
// frames through `Frame`, and the waiting helpers poll the screen controller between frames, so a
// test never sleeps.
class BattleResultsFixture : public ::testing::Test {
protected:
    // The body runs before the members are destroyed. The requested-screen callback captures
    // `this` and the input system is attached to `world`, so both are let go while those objects
    // still exist.
    ~BattleResultsFixture() override {
        AppLoadingSteps::SetRequestedScreen(nullptr);
        engine::InputSystem::Reset();
        engine::ui::EventSystem::Reset();
        std::filesystem::remove_all(dir);
    }

    // The shipped arena under a battle of the test's own: stars at 100 and 250 (a gem scores
    // 100), ending on the last star, with 50 reputation experience for completing it, handed
    // over by `characterId` when one is named.
    void Start(int users, const std::string& characterId = "") {
        // An earlier process may have had the same id and left its directory behind; a missing one
        // is no error.
        std::filesystem::remove_all(dir);
        engine::Storage::SetPersistentDataPathOverride(dir.string());
        // `characterId` is pasted into the JSON as it is, so it must hold nothing that needs
        // escaping. The `userCount` here stays 1 whatever `users` is; the number of captains goes
        // to `WorldScreenFor` below.
        ASSERT_TRUE(engine::ReadJson(R"({ "id": "ResultsCove", "userCount": 1,
            "arenaArtSceneAssetId": { "asset": "PlunderCoveArt" },
            "arenaContentSceneAssetId": { "asset": "PlunderCoveContent" },
            "completeRewardInfo": { "characterId": ")" +
                                         characterId + R"(", "inventoryEntryInfos": [
                { "$type": "InventoryEntryReputationXpInfo", "xp": 50 } ] },
            "endCondition": ["CollectedAllStars"], "countdownTimer": 0,
            "starScoreRequirements": [100, 250] })",
                                     "inline.json", battle));
        // Set before the Root scene loads, so the loading chain finds the request in place.
        // `users` is copied into the callback because it would be gone once `Start` returns, while
        // `battle` is a member and is reached through `this`.
        AppLoadingSteps::SetRequestedScreen(
            [this, users] { return BattleLaunch::WorldScreenFor(battle, users); });
        engine::InputSystem::AttachTo(world);
        engine::AttachPointerInput();
        ASSERT_TRUE(catalogue.LoadScene("Root", engine::LoadSceneMode::Additive, true).valid());
        driver = std::make_unique<engine::InputDriver>(
            nullptr, static_cast<int>(engine::ui::Canvas::screenSize().x),
            static_cast<int>(engine::ui::Canvas::screenSize().y));
        // Stops as soon as the battle has left status `None`, or after 300 frames. The screen is
        // looked up again on each pass, since the loading chain puts the battle on top only after
        // some frames.
        for (int i = 0; i < 300 && !(world_ && world_->worldStatus() != eScreenWorldStatus::None);
             ++i) {
            world_ = Current<ScreenWorldPlunder>();
            Frame();
        }
        ASSERT_NE(world_, nullptr);
        ASSERT_EQ(world_->worldStatus(), eScreenWorldStatus::Playing);
    }
    // One frame, drawn when the test has a renderer.
    void Frame() {
        // The frame runs first and is drawn after it, so a captured picture shows the state the
        // test can query at that moment.
        loop.RunFrame();
        if (renderer) renderer->Render(world);
    }
    // Null while there is no controller or while the top screen is not a `T`, which lets callers
    // poll it from the first frame on.
    template <class T>
    T* Current() const {
        ScreenController* screens = App::screen();
        return screens ? dynamic_cast<T*>(screens->GetCurrentScreen()) : nullptr;
    }
    // Calls the battle's collected handler directly, once per item, so no ship has to sail to
    // anything. A `userId` that no ship carries collects nothing.
    void Collect(const std::string& userId, const char* item, int count) {
        const ItemInfo* info = InfoAssets::Get<ItemInfo>(item);
        ASSERT_NE(info, nullptr);
        for (WorldUnitUser* ship : world_->unitController()->userUnits())
            if (ship->userInfo().id == userId)
                for (int i = 0; i < count; ++i)
                    world_->ItemControllerItemCollectedHandler(ship, info);
    }
    // Two gems make 200, short of the last star at 250; three make 300 and end the battle.
    void CollectGems(const std::string& userId, int gems) {
        Collect(userId, "ItemGemItemInfo", gems);
    }
    // Runs frames until the results screen has shown everything.
    ScreenBattleResults* WaitForResults() {
        // Looks before it runs a frame, so a finished screen is returned without moving on. Gives
        // null after 900 frames, which callers have to check.
        for (int i = 0; i < 900; ++i) {
            auto* results = Current<ScreenBattleResults>();
            if (results && results->isSequenceFinished()) return results;
            Frame();
        }
        return nullptr;
    }
    // Runs frames until `type` is on top and the controller is idle.
    bool WaitForScreen(eScreenType type, int maxFrames = 300) {
        // The type alone is not enough: a screen can be on top while the controller is still
        // working through its queue, and a press or a new request would then meet a transition.
        for (int i = 0; i < maxFrames; ++i) {
            ScreenBase* current = Current<ScreenBase>();
            if (current && current->screenType() == type && !App::screen()->isBusy()) return true;
            Frame();
        }
        return false;
    }
    void Press(engine::Component* element) {
        // Finds the middle of the element and takes it from local to canvas to screen to input
        // coordinates, so the touch lands where the layout really put it. The element needs a
        // `RectTransform` under a canvas.
        auto* rect = element->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr);
        engine::Vector2 pixel =
            rect->canvas()->CanvasToScreen(rect->LocalToCanvas(rect->rect().center()));
        // Press and release each get a frame of their own, so the event system sees the finger
        // down before it sees it lifted.
        driver->TouchDown(0, engine::ui::PictureToInput(pixel));
        Frame();
        driver->TouchUp(0);
        Frame();
    }
    // "Battle Complete" events of this battle in the analytics outbox.
    int CompletionReports() const {
        // An outbox that does not exist yet cannot be opened, reads no lines and counts as zero. A
        // line counts only when it holds both the event name and this battle's id.
        std::ifstream in(dir / "analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find("\"Battle Complete\"") != std::string::npos &&
                 line.find("ResultsCove") != std::string::npos;
        return n;
    }
    // Asks for the tab's own switch, not its parents'; a null tab counts as not shown.
    bool MvpShown(engine::Component* tab) const { return tab && tab->gameObject()->activeSelf(); }

    // Declared first, so it is constructed before all the members below and destroyed after them.
    test::LogCapture log;
    // The comma expression is there for its calls: asset kinds and game types are registered
    // before the world and the catalogue are constructed. The value itself is just true.
    bool registered = (RegisterAssetKinds(), RegisterGameTypes(), true);
    // The process id keeps test processes that run side by side out of each other's saves.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("varnholt_results_test_" + std::to_string(::getpid()));
    // Stands before `world`, so it outlives the world that plays it.
    BattlePlunderInfo battle;
    engine::World world;
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};
    // Takes `world` by name in its initialiser, so it has to be declared after it.
    engine::FrameLoop loop{world, engine::FrameLoop::Clock::Simulated};
    std::unique_ptr<engine::InputDriver> driver;
    std::unique_ptr<engine::Renderer> renderer;
    // Not owned; null until `Start` finds the battle on top.
    ScreenWorldPlunder* world_ = nullptr;
};

}  // namespace varnholt::testing
