/*
 * Advances one finger's gesture by a frame. Update pulls the finger's newest record from the
 * tracker, restarts the gesture on Began, derives movement and press time, and leaves the
 * classification to SetAction. A finished touch also asks the tracker to remove it, yet is still
 * classified in that same frame.
 */
#include "game/platform/input/InputTouch.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/platform/input/InputTouchController.h"

namespace varnholt {

namespace {
// Finger ids get reused but serials don't, so a delayed removal can't hit a newer touch.
uint64_t g_nextSerial = 0;
}

InputTouch::InputTouch(InputTouchController& tracker, const engine::Touch& record)
    : platformTouch(record),
      fingerId(record.fingerId),
      phase(record.phase),
      startPos(record.position),
      currentPos(record.position),
      _tracker(&tracker),
      _moveStartPos(record.position),
      _serial(++g_nextSerial) {}

// With no matching record the previous one stays in place.
void InputTouch::RefreshPlatformTouch() {
    for (const engine::Touch& t : _tracker->platformTouches()) {
        if (t.fingerId == fingerId) {
            platformTouch = t;
            return;
        }
    }
}

// Restarts the gesture but not totalPressTime, so a second Began on the same object brings taps to
// 2 while the total runs on.
void InputTouch::AddTap() {
    taps += 1;
    currentPressTime = 0;
    distanceTraveled = 0;
    startPos = _moveStartPos = platformTouch.position;
    hasMoved = false;
}

void InputTouch::Update(float dragThreshold) {
    RefreshPlatformTouch();
    phase = platformTouch.phase;
    if (phase == engine::TouchPhase::Began) AddTap();

    currentPos = platformTouch.position;
    magnitude = platformTouch.deltaPosition.magnitude();
    // A record with no time since its previous sample (its first) has no speed.
    speed = platformTouch.deltaTime > 0
                ? InputDefs::PixelsToTouchUnits(magnitude) / platformTouch.deltaTime
                : 0.0f;
    velocity = platformTouch.deltaPosition;
    // A full-screen camera's screen-to-viewport conversion.
    float w = static_cast<float>(engine::Input::screenWidth());
    float h = static_cast<float>(engine::Input::screenHeight());
    Axis = engine::Vector2(w > 0 ? velocity.x / w : 0.0f, h > 0 ? velocity.y / h : 0.0f);

    if (engine::Vector2::Distance(startPos, currentPos) > dragThreshold) {
        hasMoved = true;
        // Counted in thresholds: a 30 pixel step with a threshold of 20 adds 1.5.
        if (dragThreshold > 0) distanceTraveled += magnitude / dragThreshold;
    }

    if (!IsTouchDone(phase)) {
        float dt = engine::Time::deltaTime();
        totalPressTime += dt;
        currentPressTime += dt;
    } else {
        _tracker->ClearEndedTouch(*this);
    }
    SetAction();
}

void InputTouch::SetAction() {
    if (hasMoved) {
        // Once swiping, a finger that slows down stays a swipe and keeps its axis and direction.
        bool set = true;
        if (speed > InputDefs::kSwipeThreshold)
            action = eTouchAction::SWIPE;
        else if (action == eTouchAction::SWIPE)
            set = false;
        else
            action = eTouchAction::DRAG;

        if (set) {
            engine::Vector2 d = currentPos - _moveStartPos;
            float ax = std::fabs(d.x), ay = std::fabs(d.y);
            // A move of (-30, 12) gives X and Left; an exact tie keeps the earlier axis and
            // direction.
            if (ax > ay) {
                moveAxis = eAxis::X;
                moveDirection = d.x < 0 ? eDirection::Left : eDirection::Right;
            } else if (ay > ax) {
                moveAxis = eAxis::Y;
                moveDirection = d.y < 0 ? eDirection::Down : eDirection::Up;
            }
        }
        // Drags are classified frame by frame; a swipe keeps its origin.
        if (speed <= InputDefs::kSwipeThreshold) _moveStartPos = currentPos;
    } else {
        // At exactly 0.5 seconds neither test holds and the action stays as it was.
        if (IsTouchDone(phase) && currentPressTime < InputDefs::kLongPressTime)
            action = eTouchAction::TAP;
        else if (currentPressTime > InputDefs::kLongPressTime)
            action = eTouchAction::LONG_PRESS;
    }
}

}  // namespace varnholt
