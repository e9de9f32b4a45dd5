/*
 * Runs the touch pipeline once per frame: gather records, create an InputTouch for each new
 * finger, update them all, then measure the pinch from the updated positions. Without touch
 * support the records come from the mouse and Left Control through two creators and are kept in
 * mouseTouches. Touches read their records back through platformTouches. When one ends, it stays
 * listed until a routine on the service removes it at the end of the frame.
 */
#include "game/platform/input/InputTouchController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/routine.h"
#include "game/platform/input/InputController.h"

namespace varnholt {

namespace {

bool OnScreen(engine::Vector2 p) {
    return p.x >= 0 && p.x <= static_cast<float>(engine::Input::screenWidth()) && p.y >= 0 &&
           p.y <= static_cast<float>(engine::Input::screenHeight());
}

// The mouse of the pointer stream, while its left button is down or coming up.
const engine::Pointer* MousePointer() {
    for (const engine::Pointer& p : engine::Input::pointers())
        if (p.isMouse()) return &p;
    return nullptr;
}

// The record the simulator leaves in the second slot when Left Control is not in play.
engine::Touch ZeroRecord() {
    engine::Touch t;
    // Slot 0 comes first and holds finger 0 too, so GenerateTouches and InputTouch's record search
    // both pass this one over.
    t.fingerId = 0;
    t.phase = engine::TouchPhase::Began;
    return t;
}

// Sets element i of the synthetic array, growing it when the array came from the platform.
void SetElement(std::vector<engine::Touch>& array, size_t i, const engine::Touch& record) {
    while (array.size() <= i) array.push_back(record);
    array[i] = record;
}

engine::Task<void> ClearEndedTouchCo(InputTouchController* tracker, uint64_t serial,
                                     void (*remove)(InputTouchController*, uint64_t)) {
    co_await engine::EndOfFrame();
    remove(tracker, serial);
}

}  // namespace

// InputDefs::dpi must be set before construction, as InputController::Awake does; at 0 the drag
// threshold would stay 0 for good.
InputTouchController::InputTouchController(InputController* service, float eventDragThreshold)
    : _service(service), _dragThreshold(InputDefs::TouchUnitsToPixels(InputDefs::kDragThreshold)) {
    for (auto& creator : touchCreator) creator.SetUp(eventDragThreshold);
}

InputTouchController::~InputTouchController() = default;

const std::vector<engine::Touch>& InputTouchController::platformTouches() const {
    return mouseTouches ? *mouseTouches : engine::Input::touches();
}

void InputTouchController::ManualUpdate() {
    if (!engine::Input::touchSupported())
        GenerateSimulatedTouches();
    else
        mouseTouches.reset();  // a touch screen showed up: its touches are the real ones
    GenerateTouches();
    UpdateTouches();
    UpdateTouchPinch();
}

void InputTouchController::GenerateSimulatedTouches() {
    using engine::Input;
    using engine::KeyCode;
    InputTouchCreator& c0 = touchCreator[0];
    InputTouchCreator& c1 = touchCreator[1];

    // Finger 1 follows the Left Control key, but its record only enters mouseTouches together with
    // the mouse's.
    if (Input::GetKeyDown(KeyCode::LeftControl))
        mouseTouch2 = c1.Begin(1);
    else if (Input::GetKey(KeyCode::LeftControl))
        mouseTouch2 = c1.Update(true);
    else if (Input::GetKeyUp(KeyCode::LeftControl))
        mouseTouch2 = c1.End();
    else
        mouseTouch2 = ZeroRecord();

    const engine::Pointer* mouse = MousePointer();
    bool onScreen = mouse && OnScreen(mouse->position);
    bool held = mouse && mouse->down();
    bool active = c0.IsInUse();
    if (!active && mouse && mouse->phase == engine::TouchPhase::Began && onScreen) {
        mouseTouch1 = c0.Begin(0);
        mouseTouches = std::vector<engine::Touch>{mouseTouch1, mouseTouch2};
        return;
    }
    if (active && held && onScreen) {
        mouseTouch1 = c0.Update(false);
        if (!mouseTouches) mouseTouches.emplace();
        SetElement(*mouseTouches, 0, mouseTouch1);
        SetElement(*mouseTouches, 1, mouseTouch2);
        return;
    }
    // No finger yet, or the held mouse has left the screen: c0 is neither updated nor ended, and
    // the platform's own list stands in.
    if (!active || (held && !onScreen)) {
        mouseTouch1 = InputTouchCreator::EmptyRecord();
        mouseTouches = Input::touches();
        return;
    }
    mouseTouch1 = c0.End();
    if (!mouseTouches) mouseTouches.emplace();
    SetElement(*mouseTouches, 0, mouseTouch1);
    // Releasing the mouse lifts the second finger too, ending both in one frame.
    if (mouseTouch2.fingerId == 1) {
        mouseTouch2 = c1.End();
        SetElement(*mouseTouches, 1, mouseTouch2);
    }
}

void InputTouchController::GenerateTouches() {
    // Copied: creating touches must not depend on the array staying put.
    std::vector<engine::Touch> records = platformTouches();
    for (const engine::Touch& record : records) {
        if (GetTouchForFingerId(record.fingerId)) continue;
        // Inserting before the first larger id keeps the order: 1 goes between 0 and 2.
        auto at = std::find_if(touches.begin(), touches.end(),
                               [&](const auto& t) { return t->fingerId > record.fingerId; });
        touches.insert(at, std::make_unique<InputTouch>(*this, record));
    }
}

void InputTouchController::UpdateTouches() {
    for (size_t i = touches.size(); i-- > 0;) touches[i]->Update(_dragThreshold);
}

InputTouch* InputTouchController::GetTouchForFingerId(int fingerId) const {
    for (const auto& t : touches)
        if (t->fingerId == fingerId) return t.get();
    return nullptr;
}

// A third finger or a swipe by either one stops the pinch; both must have been pressed for more
// than 0.2 seconds.
bool InputTouchController::IsTouchPinching() const {
    if (touches.size() != 2) return false;
    for (const auto& t : touches) {
        if (t->action == eTouchAction::SWIPE) return false;
        if (!(t->totalPressTime > InputDefs::kPinchDelay)) return false;
    }
    return true;
}

void InputTouchController::UpdateTouchPinch() {
    if (!IsTouchPinching()) {
        // Resting values, so that the first pinching frame measures its deltas from distance 0 and
        // ratio 1.
        pinchPhase = engine::TouchPhase::Ended;
        pinchDistance = 0;
        pinchRatio = 1;
        pinchDistanceLast = 0;
        pinchRatioLast = 1;
        pinchDistanceDelta = 0;
        pinchRatioDelta = 0;
        return;
    }
    const InputTouch& a = *touches[0];
    const InputTouch& b = *touches[1];
    pinchDistanceLast = pinchDistance;
    pinchRatioLast = pinchRatio;
    float now = engine::Vector2::Distance(a.currentPos, b.currentPos);
    float start = engine::Vector2::Distance(a.startPos, b.startPos);
    // Starting 100 pixels apart and now 150 gives distance 50 and ratio 1.5; at 165 in the next
    // frame the delta is 15, above 10, and the phase is Moved.
    pinchDistance = now - start;
    // Two fingers that began on one point have no ratio yet.
    pinchRatio = start > 0 ? now / start : 1.0f;
    pinchDistanceDelta = pinchDistance - pinchDistanceLast;
    pinchRatioDelta = pinchRatio - pinchRatioLast;
    // Ended means the previous frame wasn't pinching, so this is the first one.
    if (pinchPhase == engine::TouchPhase::Ended)
        pinchPhase = engine::TouchPhase::Began;
    else
        pinchPhase = std::fabs(pinchDistanceDelta) > 10 ? engine::TouchPhase::Moved
                                                        : engine::TouchPhase::Stationary;
}

void InputTouchController::ClearEndedTouch(const InputTouch& touch) {
    // RemoveTouch is private, so the free coroutine gets it through a captureless lambda, which
    // converts to a plain function pointer.
    auto remove = [](InputTouchController* tracker, uint64_t serial) {
        tracker->RemoveTouch(serial);
    };
    if (_service) _service->StartRoutine(ClearEndedTouchCo(this, touch.serial(), remove));
}

// Destroys the touch, so pointers to it from GetTouchForFingerId dangle; a repeated request for
// the same serial finds nothing.
void InputTouchController::RemoveTouch(uint64_t serial) {
    std::erase_if(touches, [&](const auto& t) { return t->serial() == serial; });
}

}  // namespace varnholt
