// Injects input for tests and the automatic player, frame by frame, through the same writer the
// window uses (InputSystem::Submit): what is injected between two frames is seen by the next
// frame exactly as if the window had delivered it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

class World;

class InputDriver {
public:
    // Attaches the input frame start to `world` when given (a headless world has no window
    // to do it), and gives the screen its size and density.
    explicit InputDriver(World* world = nullptr, int width = 1280, int height = 720, float dpi = 0);

    void Screen(int width, int height);
    void Dpi(float dpi);
    void TouchSupport(bool supported);

    // Fingers by the caller's own number; the game sees the lowest free finger id.
    void TouchDown(int finger, Vector2 position);
    void TouchMove(int finger, Vector2 position);
    void TouchUp(int finger);
    void TouchCancel(int finger);

    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void MouseMove(Vector2 position);
    void MouseDown(MouseButton button = MouseButton::Left);
    void MouseUp(MouseButton button = MouseButton::Left);

    void SetAxis(const std::string& name, float value);

    // A simulated controller, hot-plugged.
    void ConnectGamepad(int64_t id = 1);
    void DisconnectGamepad(int64_t id = 1);
    void GamepadButtonDown(GamepadButton button, int64_t id = 1);
    void GamepadButtonUp(GamepadButton button, int64_t id = 1);
    void GamepadAxis(engine::GamepadAxis axis, float value, int64_t id = 1);

    void FocusLost();

private:
    std::map<int, Vector2> _fingers;  // last position of each finger that is down
};

}  // namespace engine
