/*
 * Injects keys, axis values and fallback devices into a headless input world and checks which
 * events the watchers raise. The fixture subscribes to the key and axis events and writes each one
 * into a journal as short text, so a test compares the whole ordered history instead of single
 * flags. A test registers a key or axis, changes the driver or the device, and then steps frames
 * so that the change is noticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/platform/input/InputVirtualAxis.h"
#include "game/platform/input/InputVirtualButton.h"
#include "input_test_support.h"

using engine::KeyCode;

namespace {

struct InputWatchersTest : ::testing::Test, input_test::InputWorld {
    InputWatchersTest() : InputWorld(96) {
        input->key->KeyPressedEvent.Subscribe([this](KeyCode k) { Note("pressed", k); });
        input->key->KeyDownEvent.Subscribe([this](KeyCode k) { Note("down", k); });
        input->key->KeyReleasedEvent.Subscribe([this](KeyCode k) { Note("released", k); });
        // Four characters are enough to tell the values apart: 0.5 prints as "0.500000" and
        // becomes "0.50", while -1 prints as "-1.000000" and becomes "-1.0".
        input->axis->AxisChangedEvent.Subscribe([this](const std::string& n, float v) {
            journal.push_back(n + "=" + std::to_string(v).substr(0, 4));
        });
    }
    void Note(const char* what, KeyCode k) {
        journal.push_back(std::string(what) + " " + engine::KeyCodeName(k));
    }
    std::vector<std::string> journal;
};

// A stand-in key that the test presses.
struct TestKey : varnholt::IKeyDevice {
    bool value = false;
    bool GetValue() const override { return value; }
};

TEST_F(InputWatchersTest, AKeyHeldThreeFramesIsPressedDownDownReleased) {
    size_t before = input->key->registeredKeys().size();  // the desktop bindings' keys
    input->key->RegisterKey(KeyCode::M);
    // A repeated registration must not add a second entry, or the journal below could hold each
    // event twice.
    input->key->RegisterKey(KeyCode::M);
    EXPECT_EQ(input->key->registeredKeys().size(), before + 1);
    driver.KeyDown(KeyCode::M);
    Step(3);
    driver.KeyUp(KeyCode::M);
    // The second frame after the release must add nothing to the journal.
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"pressed M", "down M", "down M", "released M"}));
}

TEST_F(InputWatchersTest, AFallbackDeviceHoldsTheKeyAndAGoneDeviceReadsAsNone) {
    size_t before = input->key->registeredKeys().size();
    auto device = std::make_unique<TestKey>();
    input->key->RegisterKey(KeyCode::Return, device.get());
    device->value = true;
    Step();
    driver.KeyDown(KeyCode::Return);  // both: still one press
    Step();
    // Key and device must both be off before the release is reported.
    device->value = false;
    driver.KeyUp(KeyCode::Return);
    Step();
    device->value = true;
    Step();
    // The device goes away while it still holds the key. The next frame must treat it as not
    // pressed, which gives the second "released Return".
    device.reset();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"pressed Return", "down Return", "released Return",
                                                 "pressed Return", "released Return"}));
    input->key->UnregisterKey(KeyCode::Return);
    EXPECT_EQ(input->key->registeredKeys().size(), before);
}

TEST_F(InputWatchersTest, AxisFallbackCountsOnlyWhileThePlatformAxisIsZero) {
    size_t before = input->axis->registeredAxes().size();
    varnholt::InputVirtualAxis stick;
    input->axis->RegisterAxis("Aim", &stick);
    // Registering again with a null device leaves the stick in place: its 0.5 still arrives below.
    input->axis->RegisterAxis("Aim", nullptr);
    EXPECT_EQ(input->axis->registeredAxes().size(), before + 1);
    stick.SetValue(0.5f);
    Step();
    // The platform value replaces the stick's instead of adding to it; a sum would give -0.5.
    driver.SetAxis("Aim", -1);
    Step();
    EXPECT_FLOAT_EQ(input->axis->GetAxis("Aim"), -1.0f);  // the platform's only
    Step();                                               // unchanged: no event
    driver.SetAxis("Aim", 0);
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Aim=0.50", "Aim=-1.0", "Aim=0.50"}));
    input->axis->UnregisterAxis("Aim");
    stick.SetValue(0.25f);
    Step();
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(InputWatchersTest, AVirtualButtonStandsInForAKeyWhilePressed) {
    auto* button = world.CreateGameObject("button")->AddComponent<varnholt::InputVirtualButton>();
    input->key->RegisterKey(KeyCode::Q, button);
    button->OnPointerDown({});
    Step(2);
    button->SetEnabled(false);  // switched off while pressed: released
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"pressed Q", "down Q", "released Q"}));
}

}  // namespace
