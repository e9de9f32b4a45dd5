// Forwards pointer-down, drag and pointer-up of one press to a listener (an on-screen control).
// The pointer router (pointer_router.h) decides which presses are the listener's: those on the
// user interface's element that carries it, and, with a hit test set, those that land where the
// hit test says yes and on nothing the user interface takes. A listener follows one press at a
// time, from the frame it goes down until it lifts.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

class Camera;

struct DragEventData {
    int pointerId = 0;  // the finger id, or kMousePointerId
    Vector2 position;   // pixels, bottom-left origin
    Vector2 pressPosition;
    const Camera* pressEventCamera = nullptr;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnPointerDown(const DragEventData& data) = 0;
    virtual void OnDrag(const DragEventData& data) = 0;
    virtual void OnPointerUp(const DragEventData& data) = 0;
};

class DragListener : public Component {
public:
    ~DragListener() override;
    // `owner` is the component behind `handler`; once it is gone nothing is forwarded.
    void SetListener(Component* owner, IDragHandler* handler);
    // Input pixels → whether a press there belongs to this control.
    std::function<bool(Vector2)> hitTest;
    int layer = 0;

    bool capturing() const { return _captured; }
    // Whether a new press at `position` may be this listener's: enabled, free, and inside the
    // hit test when there is one.
    bool Accepts(Vector2 position) const;
    // The top-most listener with a hit test that accepts a press at `position`, or nullptr.
    static DragListener* TopAt(Vector2 position);
    // One sample of a press this listener owns (the router's delivery).
    void Follow(const Pointer& pointer);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerDown(const DragEventData& data);
    void OnDrag(const DragEventData& data);
    void OnPointerUp(const DragEventData& data);
    IDragHandler* handler() const { return _owner.get() ? _handler : nullptr; }

    Ref<Component> _owner;
    IDragHandler* _handler = nullptr;
    uint64_t _enableSerial = 0;
    bool _captured = false;
    DragEventData _data;
};

}  // namespace engine
