// Makes one finger's touch records out of the mouse pointer, for platforms without a touch
// screen (finger 0 follows the left button, finger 1 the Left Control key).
#pragma once

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace varnholt {

class InputTouchCreator {
public:
    // The record of no finger: id -1, Canceled, no taps, zero positions.
    static engine::Touch EmptyRecord() { return engine::Touch{}; }

    // `eventDragThreshold`: the user-interface event system's drag threshold, pixels.
    void SetUp(float eventDragThreshold) { _eventDragThreshold = eventDragThreshold; }

    const engine::Touch& Begin(int fingerId);
    const engine::Touch& Update(bool simulatePinch);
    const engine::Touch& End();
    bool IsInUse() const;

    engine::Touch touch = EmptyRecord();
    engine::Vector2 lastPosition;

private:
    float _eventDragThreshold = 0;
};

}  // namespace varnholt
