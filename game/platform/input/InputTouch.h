// One tracked finger and its gesture: down, tap, long press, swipe or drag.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "game/platform/input/InputDefs.h"

namespace varnholt {

class InputTouchController;

// Owned by the tracker's list and destroyed on removal after it ends, so a pointer to it shouldn't
// be kept across frames.
class InputTouch {
public:
    InputTouch(InputTouchController& tracker, const engine::Touch& record);

    static bool IsTouchDone(engine::TouchPhase phase) {
        return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    }

    // Once per frame, `dragThreshold` in pixels.
    void Update(float dragThreshold);

    engine::Touch platformTouch;
    int fingerId = -1;
    int taps = 0;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    eTouchAction action = eTouchAction::DOWN;
    // Stays true until the next Began, even if the finger returns to startPos.
    bool hasMoved = false;
    engine::Vector2 startPos;
    engine::Vector2 currentPos;
    float magnitude = 0;
    // Touch units per second, while magnitude is in pixels.
    float speed = 0;
    // The last record's pixel offset, not divided by time.
    engine::Vector2 velocity;
    float distanceTraveled = 0;
    engine::Vector2 Axis;
    eAxis moveAxis = eAxis::NONE;
    eDirection moveDirection = eDirection::None;
    float currentPressTime = 0;
    // Unlike currentPressTime, not reset by a new Began; pinch detection reads this one.
    float totalPressTime = 0;

    engine::Vector2 moveStartPos() const { return _moveStartPos; }
    uint64_t serial() const { return _serial; }

private:
    void RefreshPlatformTouch();
    void AddTap();
    void SetAction();

    InputTouchController* _tracker;
    // Origin for moveDirection; once the touch has moved, it follows the finger except at swipe
    // speed.
    engine::Vector2 _moveStartPos;
    uint64_t _serial;
};

}  // namespace varnholt
