// The action joystick read as the player's weapon input reads it: the frame its button goes
// up decides between an automatic shot (no aim in the frame before) and an aimed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/virtual_input.h"
#include "game/platform/input/UIInputJoystick.h"
#include "input_test_support.h"

using engine::KeyCode;
using engine::Vector2;
using engine::VirtualInput;

namespace {

struct FireReader : engine::Component {
    std::vector<std::string> journal;
    Vector2 aimLast;
    void Update() override {
        Vector2 aim(VirtualInput::GetAxisRaw("AimHorizontal"),
                    VirtualInput::GetAxisRaw("AimVertical"));
        if (VirtualInput::GetButtonDown("ActionJoystick"))
            journal.push_back("pressed");
        else if (VirtualInput::GetButtonUp("ActionJoystick"))
            journal.push_back(aimLast == Vector2() ? "auto shot" : "aimed shot");
        aimLast = aim;
    }
};

struct InputFireTest : ::testing::Test, input_test::InputWorld {
    InputFireTest() : InputWorld(96) {
        engine::World::ConstructionScope scope(world);
        auto* j = world.CreateGameObject("Aim")->AddComponent<varnholt::UIInputJoystick>();
        j->joystickPosition = {200, 200};
        j->xAxis.SetName("AimHorizontal");
        j->yAxis.SetName("AimVertical");
        j->button.SetName("ActionJoystick");
        reader = world.CreateGameObject("Weapon")->AddComponent<FireReader>();
    }
    FireReader* reader = nullptr;
};

TEST_F(InputFireTest, TouchTapIsAnAutoShotAndDragReleaseAnAimedOne) {
    Step();
    driver.TouchDown(0, {200, 200});
    Step(2);
    driver.TouchUp(0);
    Step(2);
    driver.TouchDown(0, {200, 200});
    Step();
    driver.TouchMove(0, {260, 200});
    Step(2);
    driver.TouchUp(0);  // lifted while off centre
    Step(2);
    EXPECT_EQ(reader->journal,
              (std::vector<std::string>{"pressed", "auto shot", "pressed", "aimed shot"}));
}

TEST_F(InputFireTest, KeyboardTapIsAnAutoShotAndAimedReleaseAnAimedOne) {
    Step();
    driver.KeyDown(KeyCode::Space);
    Step(2);
    driver.KeyUp(KeyCode::Space);
    Step(3);
    driver.KeyDown(KeyCode::Space);
    driver.KeyDown(KeyCode::RightArrow);
    Step(3);
    driver.KeyUp(KeyCode::Space);  // both let go in one frame: still the aimed shot
    driver.KeyUp(KeyCode::RightArrow);
    Step(3);
    EXPECT_EQ(reader->journal,
              (std::vector<std::string>{"pressed", "auto shot", "pressed", "aimed shot"}));
}

}  // namespace
