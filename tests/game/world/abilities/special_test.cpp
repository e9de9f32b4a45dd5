/*
 * Checks how a special spends its charge, refills over 20 seconds and ignores presses until it is
 * full. A press travels from the virtual button through the player input's event and the
 * document's binding to TryActivate, and the fixture records what the special raises in return.
 * Since the charge event comes once a frame while recharging, the number of recorded charges
 * doubles as a clock. Some tests call TryActivate directly to activate without using up frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/scene_file.h"
#include "engine/assets/value.h"
#include "engine/core/world.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_input.h"
#include "game/world/abilities/WorldAbilityTypes.h"
#include "game/world/abilities/WorldUnitSpecial.h"
#include "game/world/abilities/WorldUnitSpecialPlayerInput.h"

namespace {

using varnholt::WorldUnitSpecial;

constexpr float kStep = 0.02f;

// A special recharging in 20 seconds whose player input is bound to TryActivate, and whose
// activation is counted through the event that its attack is bound to.
struct SpecialTest : ::testing::Test {
    // The body runs after all members are constructed, so the button exists by the time it is
    // registered. The input system is static state shared between tests, hence the reset here and
    // in the destructor.
    SpecialTest() : driver(&world) {
        engine::InputSystem::Reset();
        engine::VirtualInput::Register(button);
        varnholt::RegisterWorldAbilityTypes();
        engine::Value doc;
        std::string error;
        EXPECT_TRUE(engine::ParseJson(R"({ "objects": [ { "id": "special", "components": [
            { "type": "WorldUnitSpecial", "specialInfo": { "_id": "Ring", "_rechargeRate": 20 } } ],
          "children": [ { "id": "player",
            "components": [ { "type": "WorldUnitSpecialPlayerInput" } ] } ] } ],
          "bindings": [ { "event": "player/WorldUnitSpecialPlayerInput.activateEvent",
                          "call": "special/WorldUnitSpecial.TryActivate" } ] })",
                                      doc, error))
            << error;
        // A failed EXPECT does not stop the constructor, so the root is fetched below with at(),
        // which throws on an empty list instead of reading past it.
        std::vector<engine::GameObject*> roots;
        {
            engine::World::ConstructionScope scope(world);
            EXPECT_TRUE(engine::BuildDocument(doc, "inline.json", world, {}, roots, error))
                << error;
        }
        special = roots.at(0)->GetComponent<WorldUnitSpecial>();
        // Subscribing after the build means that the lists hold only what is raised from here on.
        special->chargeChangedEvent.Subscribe([this](float c) { charges.push_back(c); });
        special->activatedEvent.Subscribe([this] { ++activations; });
    }
    ~SpecialTest() override { engine::InputSystem::Reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kStep);
    }
    // The button is held for one frame and up for the next, so a press takes two frames of game
    // time.
    void Press() {
        button.Pressed();
        Frames(1);
        button.Released();
        Frames(1);
    }

    // The driver is constructed with the world's address, so the world has to be declared first
    // and is destroyed after it.
    engine::World world;
    engine::InputDriver driver;
    engine::VirtualButton button{varnholt::WorldUnitSpecialPlayerInput::kButtonName};
    WorldUnitSpecial* special = nullptr;
    std::vector<float> charges;
    int activations = 0;
};

TEST_F(SpecialTest, ANewSpecialIsFullAndRaisesNothingUntilUsed) {
    EXPECT_FLOAT_EQ(special->specialChargeAmount(), 1);
    Frames(10);
    EXPECT_TRUE(charges.empty());
    Press();
    EXPECT_EQ(activations, 1);
    ASSERT_FALSE(charges.empty());
    EXPECT_EQ(charges.front(), 0) << "spent at once";
}

TEST_F(SpecialTest, TwentySecondsRechargeWithAChargeEventEveryFrameAndEarlyPressesDoNothing) {
    special->TryActivate();
    ASSERT_EQ(activations, 1);
    // Drops the zero raised by the activation, so that index i is the charge after i + 1 frames of
    // recharging.
    charges.clear();
    // 20 s is 1000 frames of 0.02 s; the press takes two of them.
    Frames(500);
    Press();
    Frames(495);
    EXPECT_EQ(activations, 1) << "pressed at half charge: nothing";
    // 500 + 2 + 495 = 997 frames with one event each, which is 19.94 s.
    ASSERT_EQ(charges.size(), 997u);
    // Strictly rising charges also show that the early press did not spend or reset anything.
    for (size_t i = 1; i < charges.size(); ++i) ASSERT_GT(charges[i], charges[i - 1]);
    // Index 499 is the 500th frame: 10 s of 20.
    EXPECT_NEAR(charges[499], 0.5f, 1e-3f);
    special->TryActivate();
    EXPECT_EQ(activations, 1) << "19.94 s: not yet";
    // This makes 1002 frames, or 20.04 s, enough to pass the full mark even with rounding in the
    // summed steps.
    Frames(5);
    EXPECT_FLOAT_EQ(special->specialChargeAmount(), 1);
    size_t atFull = charges.size();
    EXPECT_GE(atFull, 999u);
    EXPECT_LE(atFull, 1001u) << "full after 20 s, give or take a frame of rounding";
    Frames(20);
    EXPECT_EQ(charges.size(), atFull) << "a full special raises nothing further";
    Press();
    EXPECT_EQ(activations, 2);
}

}  // namespace
