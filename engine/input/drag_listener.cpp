#include "engine/input/drag_listener.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_system.h"

namespace engine {

namespace {

struct Listeners {
    std::vector<DragListener*> enabled;
    uint64_t nextSerial = 0;
    bool subscribed = false;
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
    Listeners& l = L();
    if (!l.subscribed) {
        InputSystem::frameBegunEvent().Subscribe([] { FollowAll(); });
        l.subscribed = true;
    }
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

bool DragListener::FollowCaptured() {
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
    return !lifted;
}

void DragListener::Press(int pointerId, Vector2 position) {
    _captured = true;
    _data = PointerEventData{pointerId, position, position, nullptr};
    OnPointerDown(_data);
}

void DragListener::FollowAll() {
    // A copy: handlers may switch listeners on or off.
    std::vector<DragListener*> listeners = L().enabled;
    std::vector<Ref<DragListener>> refs(listeners.begin(), listeners.end());
    auto alive = [](const Ref<DragListener>& r) {
        DragListener* d = r.get();
        return d && std::find(L().enabled.begin(), L().enabled.end(), d) != L().enabled.end();
    };
    for (auto& r : refs)
        if (alive(r) && r->_captured && r->hitTest) r->FollowCaptured();

    std::erase_if(refs, [&](const auto& r) { return !alive(r); });
    // Top first: higher layer, then enabled later.
    std::stable_sort(refs.begin(), refs.end(), [](const auto& a, const auto& b) {
        if (a->layer != b->layer) return a->layer > b->layer;
        return a->_enableSerial > b->_enableSerial;
    });
    auto offer = [&](int pointerId, Vector2 p) {
        for (auto& r : refs) {
            if (!alive(r) || r->_captured || !r->hitTest || !r->hitTest(p)) continue;
            r->Press(pointerId, p);
            return;
        }
    };
    if (Input::touchSupported()) {
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) offer(t.fingerId, t.position);
    } else if (Input::GetMouseButtonDown(MouseButton::Left)) {
        offer(-1, Input::mousePosition());
    }
}

}  // namespace engine
