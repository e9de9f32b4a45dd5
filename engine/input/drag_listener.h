// Forwards pointer-down, drag and pointer-up of one pointer to a listener (an on-screen
// control). The user interface's pointer events may call the On... operations; with a hit
// test set, the listener also follows the raw input itself (at the start of each frame): a
// touch (or, without a touch screen, the left mouse button) that goes down where the hit test
// says yes is captured and followed until it lifts. A press goes to one listener only: the
// one on top (highest `layer`, then the one enabled last), as a canvas hands a press to the
// element drawn over the others.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/core/math.h"

namespace engine {

class Camera;

struct PointerEventData {
    int pointerId = 0;  // finger id; -1 for the mouse
    Vector2 position;   // pixels, bottom-left origin
    Vector2 pressPosition;
    const Camera* pressEventCamera = nullptr;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class DragListener : public Component {
public:
    ~DragListener() override;
    // `owner` is the component behind `handler`; once it is gone nothing is forwarded.
    void SetListener(Component* owner, IDragHandler* handler);
    // Screen pixels → whether a press there belongs to this control.
    std::function<bool(Vector2)> hitTest;
    int layer = 0;

    void OnPointerDown(const PointerEventData& data);
    void OnDrag(const PointerEventData& data);
    void OnPointerUp(const PointerEventData& data);

    bool capturing() const { return _captured; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void FollowAll();
    // Follows the captured pointer; true while it is still down.
    bool FollowCaptured();
    void Press(int pointerId, Vector2 position);
    IDragHandler* handler() const { return _owner.get() ? _handler : nullptr; }

    Ref<Component> _owner;
    IDragHandler* _handler = nullptr;
    uint64_t _enableSerial = 0;
    bool _captured = false;
    PointerEventData _data;
};

}  // namespace engine
