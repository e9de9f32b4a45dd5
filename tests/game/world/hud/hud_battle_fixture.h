// The shipped first arena started as the executable starts it (physics, silent sound, null
// renderer, real frame loop), with input injected between frames as a window delivers it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/ui/event_system.h"
#include "game/defs/InfoAssets.h"
#include "game/defs/ItemInfo.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitUser.h"
#include "tests/support/headless_battle.h"

namespace varnholt {

class HudBattle : public ::testing::Test {
protected:
    // Keys, fingers and presses of an earlier case in the same process are forgotten.
    HudBattle() { ForgetInput(); }
    ~HudBattle() override {
        input.reset();
        battle.reset();
        ForgetInput();
    }
    static void ForgetInput() {
        engine::InputSystem::Reset();
        engine::ui::EventSystem::Reset();
    }
    void Start(int users) {
        battle = std::make_unique<test::HeadlessBattle>(
            test::HeadlessBattle::Options{.battleId = "PlunderCove", .users = users, .seed = 5});
        ASSERT_TRUE(battle->rootLoaded());
        ASSERT_TRUE(battle->RunUntilPlaying());
        input = std::make_unique<engine::InputDriver>(nullptr, 1280, 720);
        screen = battle->screen();
        units = screen->unitController();
        ASSERT_NE(units->playerUnit(), nullptr);
    }
    void Frames(int frames) { battle->RunFrames(frames); }
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += engine::Time::deltaTime()) battle->RunFrames(1);
    }
    // As the item controller reports a gem gathered by `ship`.
    void CollectGem(WorldUnitUser* ship) {
        const ItemInfo* gem = InfoAssets::Get<ItemInfo>("ItemGemItemInfo");
        ASSERT_NE(gem, nullptr);
        screen->ItemControllerItemCollectedHandler(ship, gem);
    }

    std::unique_ptr<test::HeadlessBattle> battle;
    std::unique_ptr<engine::InputDriver> input;
    ScreenWorldPlunder* screen = nullptr;
    ScreenWorldUnitController* units = nullptr;
};

}  // namespace varnholt
