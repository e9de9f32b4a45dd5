// Feeds the pointer event system from the raw input at the start of every frame: each touch
// under its finger id, or, while the device shows no touches, the mouse as pointer 0 (left
// button). Positions are turned from the input's window pixels (bottom-left origin) into the
// drawn picture's pixels (top-left origin), which also sizes the canvases.
#pragma once

namespace engine {

class World;

// Subscribe after InputSystem::AttachTo, so the frame's input is applied first.
void AttachPointerInput(World& world);

}  // namespace engine
