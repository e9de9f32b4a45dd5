// Pointer routing: the presses that the interface takes from the pointer stream (pointer_input.h)
// arrive as plain samples (pointer id, picture pixel, down or up) and hit the top-most graphic that
// catches touches, across every canvas. The hit object or its nearest ancestor with a handler of
// the right kind receives the event; a graphic that catches touches but has no handler above it (a
// full-screen overlay) swallows the event, so nothing behind it is pressed.
//
//   press    pointer down → OnPointerDown of the press handler
//   drag     moving beyond the drag threshold while down begins a drag on the drag handler
//            (a scroll view); the press handler then gets OnPointerUp and loses the click
//   release  OnPointerUp of the press handler, then OnPointerClick when the release hits the
//            same handler; OnEndDrag ends a drag
#pragma once

#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace engine::ui {

class Canvas;

struct PointerEventData {
    int pointerId = 0;
    int button = 0;            // 0 primary (a touch, the left mouse button), 1 right, 2 middle
    Vector2 position;          // screen pixels, top-left origin, y down
    Vector2 pressPosition;     // where the press began
    Vector2 delta;             // since the previous sample, pixels
    Canvas* canvas = nullptr;  // the canvas of the object hit by the press
    bool dragging = false;
};

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    // Which events this handler takes; the search for a handler climbs past those that don't.
    virtual bool HandlesPress() const { return true; }
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

class EventSystem {
public:
    // Queued, routed at the next Process (the canvases run it early in each frame's update,
    // after the input service's own update).
    static void SubmitPointer(int pointerId, Vector2 pixel, bool down, int button = 0);
    // Drag threshold in pixels (the input service sets density × 10 ÷ 160).
    static void SetDragThreshold(float pixels);
    static float dragThreshold();

    // Lays every canvas out and routes the queued samples in order.
    static void Process();
    // The top-most object hit at `pixel` over all canvases (nullptr when none).
    static GameObject* RaycastAll(Vector2 pixel, Canvas** canvasOut = nullptr);
    // Whether any pointer is down over (or dragging) something.
    static bool IsPointerOverGameObject(int pointerId);
    // Forgets queued samples and pointer states (a new world).
    static void Reset();
};

// Runs EventSystem::Process once per frame; made by the first canvas in its own scene.
class EventSystemRunner : public Component {
public:
    static constexpr int kExecutionOrder = -800;
    static void Ensure();

protected:
    void Update() override { EventSystem::Process(); }
};

}  // namespace engine::ui
