/*
 * Keeps a process-wide list of switched-on listeners, finds the one a press at a point should go
 * to, and turns pointer samples into handler calls. Enabling adds a listener with a fresh serial,
 * and TopAt compares layers and then serials where listeners overlap. Follow depends on the
 * captured flag: a Began sample sets it, later samples with the same id produce drags, and a
 * lifted sample, or switching the listener off, clears it with a final pointer-up.
 */
#include "engine/input/drag_listener.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct Listeners {
    std::vector<DragListener*> enabled;
    uint64_t nextSerial = 0;
};

Listeners& L() {
    static Listeners l;
    return l;
}

}  // namespace

DragListener::~DragListener() { std::erase(L().enabled, this); }

void DragListener::SetListener(Component* owner, IDragHandler* handler) {
    _owner = owner;
    _handler = handler;
}

void DragListener::OnPointerDown(const DragEventData& data) {
    if (auto* h = handler()) h->OnPointerDown(data);
}
void DragListener::OnDrag(const DragEventData& data) {
    if (auto* h = handler()) h->OnDrag(data);
}
void DragListener::OnPointerUp(const DragEventData& data) {
    if (auto* h = handler()) h->OnPointerUp(data);
}

void DragListener::OnEnable() {
    Listeners& l = L();
    _enableSerial = ++l.nextSerial;
    l.enabled.push_back(this);
}

void DragListener::OnDisable() {
    std::erase(L().enabled, this);
    if (_captured) {
        _captured = false;
        OnPointerUp(_data);
    }
}

bool DragListener::Accepts(Vector2 position) const {
    return isActiveAndEnabled() && !_captured && (!hitTest || hitTest(position));
}

DragListener* DragListener::TopAt(Vector2 position) {
    DragListener* top = nullptr;
    for (DragListener* l : L().enabled) {
        // Accepts says yes everywhere when there is no hit test, so listeners without one are left
        // out here or they would take every press.
        if (!l->hitTest || !l->Accepts(position)) continue;
        // Top first: higher layer, then enabled later.
        if (!top || l->layer > top->layer ||
            (l->layer == top->layer && l->_enableSerial > top->_enableSerial))
            top = l;
    }
    return top;
}

void DragListener::Follow(const Pointer& pointer) {
    if (pointer.phase == TouchPhase::Began && !_captured) {
        _captured = true;
        _data = DragEventData{pointer.id, pointer.position, pointer.position, nullptr};
        OnPointerDown(_data);
        return;
    }
    // A press this listener let go of (it was switched off meanwhile) stays let go.
    if (!_captured || pointer.id != _data.pointerId) return;
    if (!(pointer.position == _data.position)) {
        _data.position = pointer.position;
        OnDrag(_data);
    }
    if (!pointer.down()) {
        _captured = false;
        OnPointerUp(_data);
    }
}

}  // namespace engine
