// Who a press belongs to.
//
// Every press of the pointer stream (Input::pointers) has exactly one owner, chosen in the frame
// it goes down and kept until it lifts, and only the owner is given its samples: a press that
// the user interface takes never reaches a drag listener, and the other way round.
//
//   1. The front (the user interface, once attached: engine/ui/pointer_input.h) is asked first.
//      A press on something it draws that catches touches is its own, unless the nearest
//      element at or above the one hit that takes pointers is a drag listener: then the press
//      belongs to that listener, if the listener's hit test (when it has one) agrees.
//   2. A press the front does not take (it hits nothing there) is offered to the drag listeners
//      that have a hit test, top first (DragListener::layer, then the one enabled last).
//   3. A press nobody takes goes nowhere.
//
// So a button drawn over a joystick takes the presses on it, a press on a fixed joystick's own
// graphics drives the joystick, a dynamic joystick's movement area gets the presses that land on
// none of the controls drawn over it, and a popup's blocker keeps presses from the controls
// behind it.
#pragma once

#include <functional>

#include "engine/input/input.h"

namespace engine {

class DragListener;

class PointerRouter {
public:
    // What the front says about a press.
    struct Claim {
        bool front = false;                // the front takes it
        DragListener* listener = nullptr;  // else this listener, drawn where the press hit
    };
    struct Front {
        std::function<void()> frameBegun;  // before each routing of the frame's pointers
        std::function<Claim(const Pointer&)> claim;
        // Every sample of the presses the front took, the first and the last included.
        std::function<void(const Pointer&)> follow;
    };

    static void SetFront(Front front);
    // Owns the presses that began since the last call and hands every owned pointer's sample to
    // its owner (InputSystem::BeginFrame calls it).
    static void Route();
    // No front and no owners (tests, a new world).
    static void Reset();
};

}  // namespace engine
