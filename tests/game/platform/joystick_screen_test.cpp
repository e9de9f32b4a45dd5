// The catalogued joystick screen driven headless by injected touches, as a finger would drive it.
#include <gtest/gtest.h>

#include "engine/assets/catalogue.h"
#include "engine/core/world.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/catalogue_sprites.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "game/setup/TypeRegistration.h"
#include "game/platform/input/UIInputJoystick.h"
#include "support/log_capture.h"

using engine::Vector2;
using engine::VirtualInput;

namespace {

// Loads the joystick screen from the asset catalogue and steps it at 30 frames a second. Input and
// event state is static and outlives a test, so it is reset both before the members are built and
// after the test has run.
struct JoystickScreenTest : ::testing::Test {
    static bool Prepare() {
        engine::InputSystem::Reset();
        engine::ui::EventSystem::Reset();
        engine::ui::ClearSpriteSetCache();
        varnholt::RegisterTypes();
        return true;
    }
    ~JoystickScreenTest() override {
        engine::InputSystem::Reset();
        engine::ui::EventSystem::Reset();
    }
    // Members are initialised in the order of declaration, so this one runs Prepare() before the
    // world, the driver and the catalogue exist. Moving it below them would reset the state after
    // they were built.
    bool prepared = Prepare();
    test::LogCapture log;
    engine::World world;
    engine::InputDriver driver{&world, 1280, 720};  // canvas scale 2/3
    engine::AssetCatalogue catalogue{VARNHOLT_ASSETS_DIR};

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1 / 30.0f);
    }
    // Searches depth first, starting with the given transform itself, and returns the first object
    // of that name, or null if there is none.
    engine::GameObject* Find(engine::Transform& t, const std::string& name) {
        if (t.gameObject()->name() == name) return t.gameObject();
        for (engine::Transform* c : t.children())
            if (engine::GameObject* g = Find(*c, name)) return g;
        return nullptr;
    }
};

TEST_F(JoystickScreenTest, ADragOnTheMovementStickDrivesTheMovementAxes) {
    engine::AttachPointerInput();
    engine::SceneInstance screen =
        catalogue.LoadScene("JoystickTest", engine::LoadSceneMode::Additive, true);
    ASSERT_TRUE(screen.valid()) << (log.lines.empty() ? "" : log.lines[0].text);
    Step(2);
    ASSERT_TRUE(VirtualInput::AxisExists("MovementHorizontal"));
    ASSERT_TRUE(VirtualInput::AxisExists("AimVertical"));
    engine::Transform& root = *screen.scene->roots().front();
    engine::GameObject* steer = Find(root, "Steer");
    ASSERT_NE(steer, nullptr);
    auto* knob = Find(steer->transform(), "Knob")->GetComponent<engine::ui::RectTransform>();

    // The steer stick rests 300 canvas units from the bottom-left corner: (200, 200) pixels.
    struct Row {
        Vector2 to;  // pixels from the press point
        Vector2 axes, knob;
    } rows[] = {
        {{50, 20}, {75.0f / 110, 30.0f / 110}, {75, 30}},  // inside the movement area
        {{0, -2}, {0, 0}, {0, -3}},                        // inside the dead zone
        {{-300, 0}, {-1, 0}, {-110, 0}},                   // beyond it: clamped
    };
    driver.TouchDown(0, {200, 200});
    Step();
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.to.x << "," << r.to.y);
        // Each row is measured from the press point and not from the previous row, so the rows
        // don't add up.
        driver.TouchMove(0, Vector2(200, 200) + r.to);
        Step(2);  // the named axes are taken at the start of a frame
        EXPECT_NEAR(VirtualInput::GetAxisRaw("MovementHorizontal"), r.axes.x, 1e-4);
        EXPECT_NEAR(VirtualInput::GetAxisRaw("MovementVertical"), r.axes.y, 1e-4);
        EXPECT_NEAR(knob->anchoredPosition().x, r.knob.x, 1e-3);
        EXPECT_NEAR(knob->anchoredPosition().y, r.knob.y, 1e-3);
        // The two sticks share the screen, so a drag on one must leave the other's axis at exactly
        // zero.
        EXPECT_EQ(VirtualInput::GetAxisRaw("AimHorizontal"), 0);
    }
    driver.TouchUp(0);
    // Letting go must bring both the axis and the knob back to rest.
    Step(2);
    EXPECT_EQ(VirtualInput::GetAxisRaw("MovementHorizontal"), 0);
    EXPECT_EQ(knob->anchoredPosition(), Vector2(0, 0));

    // The special button: 640 units left of the bottom-right corner, 170 up.
    EXPECT_FALSE(VirtualInput::GetButton("PlayerSpecial"));
    // Canvas positions are turned into pixels by the 2/3 scale: (1280, 170) units become about
    // (853.3, 113.3) pixels.
    driver.TouchDown(1, {(1920 - 640) * 2.0f / 3, 170 * 2.0f / 3});
    Step(2);
    EXPECT_TRUE(VirtualInput::GetButton("PlayerSpecial"));
    // The finger on the button must not be taken for a drag on the movement stick.
    EXPECT_EQ(VirtualInput::GetAxisRaw("MovementHorizontal"), 0);
    driver.TouchUp(1);
    Step(2);
    EXPECT_FALSE(VirtualInput::GetButton("PlayerSpecial"));
    catalogue.UnloadScene(screen);
    Step();
}

TEST_F(JoystickScreenTest, TheMouseDrivesTheSticksAndTheSpecialAsAFingerDoes) {
    engine::AttachPointerInput();
    engine::SceneInstance screen =
        catalogue.LoadScene("JoystickTest", engine::LoadSceneMode::Additive, true);
    ASSERT_TRUE(screen.valid());
    Step(2);
    driver.MouseMove({200, 200});  // the steer stick's centre
    driver.MouseDown();
    Step();
    // This is the same (50, 20) pixel offset as the first touch row, so the same 75/110 is
    // expected.
    driver.MouseMove({250, 220});
    Step(2);
    EXPECT_NEAR(VirtualInput::GetAxisRaw("MovementHorizontal"), 75.0f / 110, 1e-4);
    EXPECT_FALSE(VirtualInput::GetButton("PlayerSpecial"));
    driver.MouseUp();
    Step(2);
    EXPECT_EQ(VirtualInput::GetAxisRaw("MovementHorizontal"), 0);

    // The mouse is moved while its button is up, so the press starts on the special button and not
    // as a drag from the stick.
    driver.MouseMove({(1920 - 640) * 2.0f / 3, 170 * 2.0f / 3});  // the special button
    driver.MouseDown();
    Step(2);
    EXPECT_TRUE(VirtualInput::GetButton("PlayerSpecial"));
    EXPECT_EQ(VirtualInput::GetAxisRaw("AimHorizontal"), 0);
    driver.MouseUp();
    Step(2);
    EXPECT_FALSE(VirtualInput::GetButton("PlayerSpecial"));
    catalogue.UnloadScene(screen);
    Step();
}

}  // namespace
