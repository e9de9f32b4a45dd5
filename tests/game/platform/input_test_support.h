// A world with the input service driven as the application drives it: the raw input's frame
// start, then InputController::ManualUpdate before every other component.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_driver.h"
#include "engine/input/input_system.h"
#include "game/platform/input/InputController.h"

namespace input_test {

struct CleanInput {
    CleanInput() { engine::InputSystem::Reset(); }
    ~CleanInput() { engine::InputSystem::Reset(); }
};

struct InputPump : engine::Component {
    static constexpr int kExecutionOrder = -900;
    varnholt::InputController* input = nullptr;
    void Update() override { input->ManualUpdate(); }
};

// What a component running after the input service saw of finger 0 in its Update (tracked
// touches that end are gone by the end of their last frame).
struct Finger0Probe : engine::Component {
    varnholt::InputController* input = nullptr;
    std::optional<varnholt::InputTouch> seen;  // none: no finger 0 in the last frame
    void Update() override {
        seen.reset();
        if (varnholt::InputTouch* t = input->touch->GetTouchForFingerId(0)) seen = *t;
    }
};

// 1/32 s frames add up exactly, so thresholds in seconds fall on known frames.
constexpr float kFrame = 1.0f / 32;

struct InputWorld : CleanInput {
    explicit InputWorld(float dpi, int width = 1000, int height = 800)
        : driver(&world, width, height, dpi) {
        engine::GameObject* go = world.CreateGameObject("Input");
        input = go->AddComponent<varnholt::InputController>();
        go->AddComponent<InputPump>()->input = input;
        probe = go->AddComponent<Finger0Probe>();
        probe->input = input;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    engine::World world;
    engine::InputDriver driver;
    varnholt::InputController* input = nullptr;
    Finger0Probe* probe = nullptr;
};

}  // namespace input_test
