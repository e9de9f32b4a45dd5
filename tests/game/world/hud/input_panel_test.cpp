// The battle's input panel on the shipped arena, driven through the real frame loop by injected
// keys, controller sticks and pointers, as a window delivers them.
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/input/virtual_input.h"
#include "game/platform/audio/AudioController.h"
#include "game/platform/audio/AudioSample.h"
#include "game/world/hud/ScreenWorldUIInput.h"
#include "game/world/hud/ScreenWorldUIInputSpecialButton.h"
#include "game/world/units/WorldUnitBase.h"
#include "tests/game/world/hud/hud_battle_fixture.h"

namespace varnholt {
namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

// Feeds raw keys, touches, mouse and gamepad input to a running battle and checks the two ends of
// the chain: the virtual axes and buttons the panel offers, and how far the player's ship really
// sails. SetUp starts the battle and waits until the panel has slid in and accepts input, so tests
// begin with a usable panel. Hull gives the position from which sailing is measured, and
// ChimesPlaying tells whether the special button made its sound. The special's charge is set
// directly through the panel instead of being earned in battle.
class InputPanel : public HudBattle {
protected:
    void SetUp() override {
        Start(1);
        Seconds(1);  // the panel slides in
        panel = screen->uiInput();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isInputEnabled());
    }
    Vector3 Hull() const { return units->playerUnit()->Base()->transform().position(); }
    // Counts the controller's sound samples whose first clip has the chime's name; a sample
    // without a clip adds nothing. With no audio controller the result is 0, so a test that
    // expects silence should be read beside the one that expects a chime.
    int ChimesPlaying() const {
        int n = 0;
        if (AudioController* audio = App::audioController())
            for (const auto& sample : audio->sfxs())
                n += sample->GetFirstClip() && sample->GetFirstClip()->name().find(
                                                   "SpecialFullyCharged") != std::string::npos;
        return n;
    }

    ScreenWorldUIInput* panel = nullptr;
};

using Hold = std::function<void(engine::InputDriver&)>;

// One way of steering and the range of eastward travel it must give. A bound of 1e3 or -1e3 leaves
// that side practically open, so 3 to 1e3 means at least 3 metres east.
struct SteerCase {
    const char* name;
    Hold press;
    Hold drag;      // a frame later, when set
    float minEast;  // metres sailed towards +x in three seconds
    float maxEast;
};

class InputPanelSteer : public InputPanel, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(InputPanelSteer, TheShipTurnsTowardsTheStick) {
    const SteerCase& c = GetParam();
    Vector3 start = Hull();
    c.press(*input);
    // The press must be taken in at the stick's centre before the pointer moves; the drag then
    // counts as a deflection from there.
    Frames(1);
    // A case with nullptr here holds an empty function, which tests false and must not be called.
    if (c.drag) c.drag(*input);
    Seconds(3);
    // Movement along x alone is compared, so the way the ship makes along z does not matter.
    float east = Hull().x - start.x;
    EXPECT_GE(east, c.minEast);
    EXPECT_LE(east, c.maxEast);
}

// The steering stick's centre in input pixels at 1280 × 720 (canvas scale 2/3).
constexpr float kSteerX = 280 * 2.0f / 3, kSteerY = 280 * 2.0f / 3;

// The cases pair both directions and several devices with one where nothing is held, which shows
// that the ship does not drift sideways by itself. The last argument turns the name into part of
// the test's name, so it has to stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Devices, InputPanelSteer,
    ::testing::Values(SteerCase{"NothingHeld", [](engine::InputDriver&) {}, nullptr, -0.5f, 0.5f},
                      SteerCase{"KeyD", [](engine::InputDriver& d) { d.KeyDown(KeyCode::D); },
                                nullptr, 3, 1e3f},
                      SteerCase{"KeyA", [](engine::InputDriver& d) { d.KeyDown(KeyCode::A); },
                                nullptr, -1e3f, -3},
                      SteerCase{"LeftStick",
                                [](engine::InputDriver& d) {
                                    d.ConnectGamepad();
                                    d.GamepadAxis(engine::GamepadAxis::LeftX, 1);
                                },
                                nullptr, 3, 1e3f},
                      SteerCase{"MouseOnTheSteeringStick",
                                [](engine::InputDriver& d) {
                                    d.MouseMove({kSteerX, kSteerY});
                                    d.MouseDown();
                                },
                                [](engine::InputDriver& d) {
                                    // 60 input pixels at a canvas scale of 2/3 are 90 canvas units
                                    // to the right of the centre, with y unchanged, so the stick
                                    // points due east.
                                    d.MouseMove({kSteerX + 60, kSteerY});
                                },
                                3, 1e3f},
                      SteerCase{"FingerOnTheSteeringStick",
                                [](engine::InputDriver& d) {
                                    d.TouchDown(0, {kSteerX, kSteerY});
                                },
                                [](engine::InputDriver& d) {
                                    d.TouchMove(0, {kSteerX - 60, kSteerY});
                                },
                                -1e3f, -3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputPanel, SwitchedOffTheKeysAndSticksSteerNothing) {
    panel->EnableInput(false);
    Frames(2);
    // Switching the panel off takes its axis out of the virtual input altogether, rather than
    // leaving it there at zero.
    EXPECT_FALSE(engine::VirtualInput::AxisExists("MovementHorizontal"));
    Vector3 start = Hull();
    // The key goes down while the panel is off and is not released, so the second half needs no
    // new press.
    input->KeyDown(KeyCode::D);
    Seconds(2);
    EXPECT_NEAR(Hull().x, start.x, 0.5f);

    panel->EnableInput(true);
    Seconds(2);
    EXPECT_GT(Hull().x - start.x, 2) << "the key held all along steers once the panel is on";
}

TEST_F(InputPanel, AReadySpecialRefilledIsSilentAndNinetyNineHundredthsLookCharging) {
    ScreenWorldUIInputSpecialButton* button = panel->specialButton();
    ASSERT_NE(button, nullptr);
    // Starting from half makes the next fill a real change from charging to ready, which is what
    // sounds the chime.
    panel->SetSpecialFill(0.5f);
    ASSERT_FALSE(button->isActive());
    panel->SetSpecialFill(1);
    EXPECT_TRUE(button->isActive());
    EXPECT_TRUE(button->isPlayingDefaultAnimation());
    EXPECT_TRUE(button->defaultObj()->activeSelf());
    EXPECT_FALSE(button->inactiveObj()->activeSelf());
    EXPECT_EQ(ChimesPlaying(), 1);
    Seconds(3);  // the chime has rung out
    // The first chime has to be gone, or the count after the second fill could not tell an old
    // sound from a new one.
    ASSERT_EQ(ChimesPlaying(), 0);

    panel->SetSpecialFill(1);
    EXPECT_EQ(ChimesPlaying(), 0) << "already ready";

    // Ready means completely full: 0.99 already swaps the objects back and stops the animation,
    // while the fill shows the exact value.
    panel->SetSpecialFill(0.99f);
    EXPECT_FALSE(button->isActive());
    EXPECT_FALSE(button->isPlayingDefaultAnimation());
    EXPECT_FALSE(button->defaultObj()->activeSelf());
    EXPECT_TRUE(button->inactiveObj()->activeSelf());
    EXPECT_FLOAT_EQ(button->fillAmount(), 0.99f);
}

TEST_F(InputPanel, ASwitchedOffButtonTurnsReadyWithoutAChime) {
    panel->SetSpecialFill(0.5f);
    // The panel goes off before the charge is full. The button still becomes active, so being
    // switched off silences the change without blocking it.
    panel->EnableInput(false);
    panel->SetSpecialFill(1);
    EXPECT_TRUE(panel->specialButton()->isActive());
    EXPECT_EQ(ChimesPlaying(), 0);
}

TEST_F(InputPanel, PressingTheSpecialButtonHoldsPlayerSpecialOnlyWhileReady) {
    // Left of the aiming stick, 150 units up: in input pixels at 1280 × 720.
    Vector2 special{1280 - 600 * 2.0f / 3, 150 * 2.0f / 3};
    panel->SetSpecialFill(0.3f);
    input->TouchDown(1, special);
    Frames(2);
    EXPECT_FALSE(engine::VirtualInput::GetButton("PlayerSpecial")) << "charging";
    // Lifting the finger makes the next touch a fresh press, so the button is not judged by one
    // that began while it was charging.
    input->TouchUp(1);
    Frames(1);

    panel->SetSpecialFill(1);
    input->TouchDown(1, special);
    Frames(2);
    EXPECT_TRUE(engine::VirtualInput::GetButton("PlayerSpecial"));
    EXPECT_TRUE(panel->specialButton()->isPressed());
    // The same touch must not reach the steering stick as well.
    EXPECT_EQ(engine::VirtualInput::GetAxisRaw("MovementHorizontal"), 0);
    input->TouchUp(1);
    Frames(2);
    EXPECT_FALSE(engine::VirtualInput::GetButton("PlayerSpecial"));
}

}  // namespace
}  // namespace varnholt
