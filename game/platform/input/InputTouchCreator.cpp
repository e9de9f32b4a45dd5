/*
 * Builds a touch record from the mouse pointer over a press: Begin opens it, Update refreshes it
 * and End closes it. All three return a reference to the same member record, so the next call
 * changes what an earlier caller holds.
 */
#include "game/platform/input/InputTouchCreator.h"

#include "engine/core/time.h"

namespace varnholt {

namespace {
// On a 1000-pixel-wide screen, x 300 becomes 700; y is kept.
engine::Vector2 Mirrored(engine::Vector2 p) {
    return {static_cast<float>(engine::Input::screenWidth()) - p.x, p.y};
}
}  // namespace

const engine::Touch& InputTouchCreator::Begin(int fingerId) {
    engine::Vector2 pointer = engine::Input::mousePosition();
    touch.fingerId = fingerId;
    touch.phase = engine::TouchPhase::Began;
    // Nothing here resets the count, so it grows with each press.
    touch.tapCount += 1;
    touch.deltaTime = 0;
    touch.position = fingerId != 0 ? Mirrored(pointer) : pointer;
    touch.rawPosition = touch.position;
    touch.deltaPosition = engine::Vector2::zero();
    // The position as stored (mirrored for the second finger), so the first update's change is
    // the pointer's movement and not the jump across the mirror.
    lastPosition = touch.position;
    return touch;
}

const engine::Touch& InputTouchCreator::Update(bool simulatePinch) {
    // Judged before the delta is recomputed below, so the phase reflects the movement found by the
    // previous call.
    touch.phase = touch.deltaPosition.magnitude() > _eventDragThreshold
                      ? engine::TouchPhase::Moved
                      : engine::TouchPhase::Stationary;
    touch.deltaTime = engine::Time::deltaTime();
    engine::Vector2 pointer = engine::Input::mousePosition();
    touch.position = simulatePinch ? Mirrored(pointer) : pointer;
    touch.deltaPosition = lastPosition == engine::Vector2::zero() ? engine::Vector2::zero()
                                                                  : touch.position - lastPosition;
    touch.rawPosition = touch.position;
    lastPosition = touch.position;
    return touch;
}

const engine::Touch& InputTouchCreator::End() {
    touch.phase = engine::TouchPhase::Ended;
    return touch;
}

bool InputTouchCreator::IsInUse() const {
    // Relies on the enum's order: phases numbered from Ended upwards count as free.
    return static_cast<int>(touch.phase) < static_cast<int>(engine::TouchPhase::Ended);
}

}  // namespace varnholt
