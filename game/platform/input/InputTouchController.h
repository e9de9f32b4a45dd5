// Tracks fingers across frames (InputTouch each), measures two-finger pinches, and on platforms
// without a touch screen makes fingers out of the pointer stream's mouse (finger 0) and Left
// Control (finger 1).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "game/platform/input/InputTouch.h"
#include "game/platform/input/InputTouchCreator.h"

namespace varnholt {

class InputController;

class InputTouchController {
public:
    // `service` runs the end-of-frame removal of ended touches; `eventDragThreshold` is the
    // user-interface event system's drag threshold in pixels (the simulator's move threshold).
    InputTouchController(InputController* service, float eventDragThreshold);
    ~InputTouchController();

    void ManualUpdate();
    // The tracked touch of that finger, or nullptr.
    InputTouch* GetTouchForFingerId(int fingerId) const;
    bool IsTouchPinching() const;

    // The synthetic records when simulating, else the platform's.
    const std::vector<engine::Touch>& platformTouches() const;

    // Ascending finger id.
    std::vector<std::unique_ptr<InputTouch>> touches;

    engine::TouchPhase pinchPhase = engine::TouchPhase::Ended;
    float pinchDistance = 0;
    float pinchRatio = 1;
    float pinchDistanceLast = 0;
    float pinchRatioLast = 1;
    float pinchDistanceDelta = 0;
    float pinchRatioDelta = 0;

    std::array<InputTouchCreator, 2> touchCreator;
    std::optional<std::vector<engine::Touch>> mouseTouches;
    engine::Touch mouseTouch1 = InputTouchCreator::EmptyRecord();
    engine::Touch mouseTouch2 = InputTouchCreator::EmptyRecord();

    float dragThreshold() const { return _dragThreshold; }

    // Called by a touch whose phase is done: it leaves the list at the end of this frame.
    void ClearEndedTouch(const InputTouch& touch);

private:
    void GenerateSimulatedTouches();
    void GenerateTouches();
    void UpdateTouches();
    void UpdateTouchPinch();
    void RemoveTouch(uint64_t serial);

    InputController* _service;
    float _dragThreshold;
};

}  // namespace varnholt
