/*
 * Turns each simulated touch, key, mouse, axis, gamepad and screen call into an InputEvent for
 * InputSystem::Submit, so no input state is written here directly. Screen size, density and touch
 * support take effect during the call, while the rest waits for the next BeginFrame. The only
 * thing remembered between calls is each finger's last position, because TouchUp is called without
 * one but its event must carry one.
 */
#include "engine/input/input_driver.h"

#include "engine/core/world.h"
#include "engine/input/input_system.h"

namespace engine {

namespace {
// Fingers of the driver keep apart from any device's ids.
int64_t Source(int finger) { return (int64_t{1} << 40) + finger; }
}  // namespace

InputDriver::InputDriver(World* world, int width, int height, float dpi) {
    if (world) InputSystem::AttachTo(*world);
    // Submitted with or without a world, and applied at once, so the size can be read before the
    // first frame.
    Screen(width, height);
    Dpi(dpi);
}

void InputDriver::Screen(int width, int height) {
    InputSystem::Submit(InputEvent::ScreenSize(width, height));
}
void InputDriver::Dpi(float dpi) { InputSystem::Submit(InputEvent::ScreenDpi(dpi)); }
void InputDriver::TouchSupport(bool supported) {
    InputSystem::Submit(InputEvent::TouchSupport(supported));
}

void InputDriver::TouchDown(int finger, Vector2 position) {
    _fingers[finger] = position;
    InputSystem::Submit(InputEvent::TouchDown(Source(finger), position));
}
void InputDriver::TouchMove(int finger, Vector2 position) {
    _fingers[finger] = position;
    InputSystem::Submit(InputEvent::TouchMove(Source(finger), position));
}
void InputDriver::TouchUp(int finger) {
    auto it = _fingers.find(finger);
    // A finger with no recorded position submits nothing, so a second TouchUp in a row does
    // nothing.
    if (it == _fingers.end()) return;
    InputSystem::Submit(InputEvent::TouchUp(Source(finger), it->second));
    _fingers.erase(it);
}
void InputDriver::TouchCancel(int finger) {
    _fingers.erase(finger);
    InputSystem::Submit(InputEvent::TouchCancel(Source(finger)));
}

void InputDriver::KeyDown(KeyCode key) { InputSystem::Submit(InputEvent::Key(key, true)); }
void InputDriver::KeyUp(KeyCode key) { InputSystem::Submit(InputEvent::Key(key, false)); }
void InputDriver::MouseMove(Vector2 position) {
    InputSystem::Submit(InputEvent::MouseMove(position));
}
void InputDriver::MouseDown(MouseButton button) {
    InputSystem::Submit(InputEvent::Mouse(button, true));
}
void InputDriver::MouseUp(MouseButton button) {
    InputSystem::Submit(InputEvent::Mouse(button, false));
}

void InputDriver::SetAxis(const std::string& name, float value) {
    InputSystem::Submit(InputEvent::Axis(name, value));
}

void InputDriver::ConnectGamepad(int64_t id) { InputSystem::Submit(InputEvent::GamepadAdded(id)); }
void InputDriver::DisconnectGamepad(int64_t id) {
    InputSystem::Submit(InputEvent::GamepadRemoved(id));
}
void InputDriver::GamepadButtonDown(GamepadButton button, int64_t id) {
    InputSystem::Submit(InputEvent::Gamepad(id, button, true));
}
void InputDriver::GamepadButtonUp(GamepadButton button, int64_t id) {
    InputSystem::Submit(InputEvent::Gamepad(id, button, false));
}
void InputDriver::GamepadAxis(engine::GamepadAxis axis, float value, int64_t id) {
    InputSystem::Submit(InputEvent::Gamepad(id, axis, value));
}

void InputDriver::FocusLost() { InputSystem::Submit(InputEvent::FocusLost()); }

}  // namespace engine
