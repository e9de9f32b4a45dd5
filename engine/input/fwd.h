// Forward declarations of the input module.
#pragma once

namespace engine {
// The fixed underlying type is what lets an enum be declared without its enumerators; the full
// definition must name the same type.
enum class KeyCode : int;
enum class MouseButton : int;
enum class TouchPhase : int;
enum class GamepadButton : int;
enum class GamepadAxis : int;
struct Touch;
struct InputEvent;
struct Pointer;
struct DragEventData;
class Input;
class InputSystem;
class InputDriver;
class VirtualAxis;
class VirtualButton;
class VirtualInput;
class DragListener;
class PointerRouter;
class IDragHandler;
}  // namespace engine
