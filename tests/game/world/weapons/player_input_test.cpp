// The player's firing stick: tap, drag and release, drag back to the centre, and switching
// the control off while held.
#include <gtest/gtest.h>

#include "engine/input/virtual_input.h"
#include "game/world/weapons/WorldUnitWeaponPlayerInput.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using varnholt::WorldUnitWeaponPlayerInput;

struct PlayerInputTest : WeaponsTest {
    // The axes and the button are members, so they exist before this body runs, and they are
    // registered before the component is added. The handlers all write to one list, which lets the
    // tests check the order between different events and not just their number.
    PlayerInputTest() {
        engine::VirtualInput::Register(stickX);
        engine::VirtualInput::Register(stickY);
        engine::VirtualInput::Register(button);
        object = world.CreateGameObject("PlayerInput");
        input = object->AddComponent<WorldUnitWeaponPlayerInput>();
        input->aimPressedEvent.Subscribe([this] { events.push_back("press"); });
        input->autoAimReleasedEvent.Subscribe([this] { events.push_back("auto"); });
        input->manualAimReleasedEvent.Subscribe([this] { events.push_back("manual"); });
        input->canceledEvent.Subscribe([this] { events.push_back("cancel"); });
        // The direction is logged as whole numbers, enough for the tilts of 0 and 1 used here. The
        // stick's vertical axis arrives as z, not y.
        input->aimChangedEvent.Subscribe([this](Vector3 d) {
            events.push_back("aim " + std::to_string(static_cast<int>(d.x)) + "," +
                             std::to_string(static_cast<int>(d.z)));
        });
    }
    // One frame of the on-screen stick: held or not, and its tilt.
    void Frame(bool held, float x = 0, float y = 0) {
        // The controls are set before the frame runs, so the component reads this state in the
        // same frame.
        button.SetPressed(held);
        stickX.SetValue(x);
        stickY.SetValue(y);
        Frames(1);
    }

    engine::VirtualAxis stickX{WorldUnitWeaponPlayerInput::kAxisHorizontal};
    engine::VirtualAxis stickY{WorldUnitWeaponPlayerInput::kAxisVertical};
    engine::VirtualButton button{WorldUnitWeaponPlayerInput::kButton};
    engine::GameObject* object = nullptr;
    WorldUnitWeaponPlayerInput* input = nullptr;
    std::vector<std::string> events;
};

TEST_F(PlayerInputTest, TapDragAndDragBackToTheCentre) {
    struct Step {
        bool held;
        float x, y;
    };
    // The last held frame decides the kind of release: let go after a tilt it is manual even if
    // the stick is centred by then, and after a held frame at the centre it is automatic. A tilted
    // aim is sent on each held frame, a return to the centre once. A release with the stick
    // centred also sends a zero aim, one still tilted does not.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> events;
    } cases[] = {
        {"tap", {{true, 0, 0}, {false, 0, 0}}, {"press", "auto", "aim 0,0"}},
        {"drag and release",
         {{true, 0, 0}, {true, 1, 0}, {true, 1, 0}, {false, 0, 0}},
         {"press", "aim 1,0", "aim 1,0", "manual", "aim 0,0"}},
        {"released while still tilted",
         {{true, 0, 0}, {true, 0, -1}, {false, 0, -1}},
         {"press", "aim 0,-1", "manual"}},
        {"drag back to the centre",
         {{true, 0, 0}, {true, 0, 1}, {true, 0, 0}, {true, 0, 0}, {false, 0, 0}},
         {"press", "aim 0,1", "aim 0,0", "auto", "aim 0,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        for (const Step& s : c.steps) Frame(s.held, s.x, s.y);
        // One more idle frame shows that nothing follows the release and leaves the control at
        // rest for the next case.
        Frame(false);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(PlayerInputTest, SwitchingTheControlOffWhileHeldCancels) {
    Frame(true);
    Frame(true, 1, 0);
    // No frame follows, so the cancel and the zero aim must come from the switching off itself.
    object->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"press", "aim 1,0", "cancel", "aim 0,0"}));
    events.clear();
    // Released while the object is off, so switching it on and off again finds no press to cancel.
    Frame(false);
    object->SetActive(true);
    object->SetActive(false);
    EXPECT_TRUE(events.empty()) << "not held: nothing to cancel";
}

}  // namespace
}  // namespace weapons_test
