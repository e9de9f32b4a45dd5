// Puts the user interface in front of the pointer router (engine/input/pointer_router.h): every
// press is first offered to the canvases, which take it when it lands on something they draw
// that catches touches, or hand it to the drag listener carried by what it lands on. The
// presses the interface takes reach the event system under their pointer ids (a finger's id,
// kMousePointerId for the mouse), in picture pixels. At the start of every frame it also sizes
// the canvases to the drawn picture and sets the event system's drag threshold from the density.
#pragma once

namespace engine {

void AttachPointerInput();

}  // namespace engine
