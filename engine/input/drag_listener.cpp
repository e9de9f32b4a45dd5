#include "engine/input/drag_listener.h"

#include "engine/input/input.h"
#include "engine/input/input_system.h"

namespace engine {

void DragListener::SetListener(Component* owner, IDragHandler* handler) {
    _owner = owner;
    _handler = handler;
}

void DragListener::OnPointerDown(const PointerEventData& data) {
    if (auto* h = handler()) h->OnPointerDown(data);
}
void DragListener::OnDrag(const PointerEventData& data) {
    if (auto* h = handler()) h->OnDrag(data);
}
void DragListener::OnPointerUp(const PointerEventData& data) {
    if (auto* h = handler()) h->OnPointerUp(data);
}

void DragListener::OnEnable() {
    _frame = ScopedSubscription<>(InputSystem::frameBegunEvent(), [this] { Follow(); });
}

void DragListener::OnDisable() {
    _frame.Reset();
    if (_captured) {
        _captured = false;
        OnPointerUp(_data);
    }
}

void DragListener::Follow() {
    if (!hitTest) return;
    if (_captured) {
        bool lifted = true;
        Vector2 position = _data.position;
        if (_data.pointerId < 0) {
            lifted = !Input::GetMouseButton(MouseButton::Left);
            position = Input::mousePosition();
        } else {
            for (const Touch& t : Input::touches()) {
                if (t.fingerId != _data.pointerId) continue;
                position = t.position;
                lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            }
        }
        if (!(position == _data.position)) {
            _data.position = position;
            OnDrag(_data);
        }
        if (lifted) {
            _captured = false;
            OnPointerUp(_data);
        }
        return;
    }
    auto press = [this](int id, Vector2 p) {
        _captured = true;
        _data = PointerEventData{id, p, p, nullptr};
        OnPointerDown(_data);
    };
    if (Input::touchSupported()) {
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began && hitTest(t.position))
                return press(t.fingerId, t.position);
    } else if (Input::GetMouseButtonDown(MouseButton::Left) && hitTest(Input::mousePosition())) {
        press(-1, Input::mousePosition());
    }
}

}  // namespace engine
