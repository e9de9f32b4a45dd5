/*
 * Turns a queue of pointer samples into handler calls. SubmitPointer appends to a bounded queue
 * and makes sure a runner component exists; the runner's Update calls Process, which updates the
 * canvases and hands the samples in arrival order to Route. Route keeps one state per pointer id,
 * from press to release, in a map shared with IsPointerOverGameObject and Reset. Targets are
 * chosen once, at the press, by a raycast and a climb through the parents, so later samples go to
 * those components wherever the pointer moves.
 */
#include "engine/ui/event_system.h"

#include <deque>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {
struct Sample {
    int pointerId;
    Vector2 pixel;
    bool down;
    int button;
};

struct PointerState {
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    int button = 0;
    Vector2 position, pressPosition;
    Ref<Component> press, drag;
    // Raw pointer handed to handlers; canvasRef beside it tells whether it may still be used.
    Canvas* canvas = nullptr;
    Ref<Component> canvasRef;
};

std::deque<Sample> g_queue;
std::map<int, PointerState> g_pointers;
float g_dragThreshold = 10;
Ref<EventSystemRunner> g_runner;

IPointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<IPointerHandler*>(c) : nullptr; }

// Tries the components of the hit object in order, then those of each ancestor. A disabled handler
// is passed over, so one further up can take the event. A null hit gives null.
Component* FindHandler(GameObject* hit, bool drag) {
    for (GameObject* go = hit; go;) {
        for (auto& c : go->components()) {
            IPointerHandler* h = dynamic_cast<IPointerHandler*>(c.get());
            if (!h || !c->isActiveAndEnabled()) continue;
            if (drag ? h->HandlesDrag() : h->HandlesPress()) return c.get();
        }
        Transform* parent = go->transform().parent();
        go = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

PointerEventData MakeData(const PointerState& s, int id, Vector2 delta) {
    PointerEventData e;
    e.pointerId = id;
    e.button = s.button;
    e.position = s.position;
    e.pressPosition = s.pressPosition;
    e.delta = delta;
    // The canvas may go away during a long press, so its pointer is passed on only while the
    // reference still holds.
    e.canvas = s.canvasRef ? s.canvas : nullptr;
    e.dragging = s.dragging;
    return e;
}

void Route(const Sample& sample) {
    PointerState& s = g_pointers[sample.pointerId];
    // The first sample of a press has no earlier position to compare with, so its delta is zero.
    Vector2 delta = s.down ? sample.pixel - s.position : Vector2{};
    s.position = sample.pixel;
    if (sample.down && !s.down) {
        s.down = true;
        s.button = sample.button;
        s.pressPosition = sample.pixel;
        s.dragging = false;
        Canvas* canvas = nullptr;
        GameObject* hit = EventSystem::RaycastAll(sample.pixel, &canvas);
        s.canvas = canvas;
        s.canvasRef = canvas;
        // Press and drag targets are sought separately from the same hit: a button inside a scroll
        // view can take the press while the view takes the drag.
        s.press = FindHandler(hit, false);
        s.drag = FindHandler(hit, true);
        s.eligibleForClick = bool(s.press);
        if (IPointerHandler* h = AsHandler(s.press.get()))
            h->OnPointerDown(MakeData(s, sample.pointerId, delta));
    } else if (sample.down && s.down) {
        IPointerHandler* dragHandler = AsHandler(s.drag.get());
        float moved = (sample.pixel - s.pressPosition).magnitude();
        // The test for movement above zero matters when the threshold is 0: a pointer held still
        // must not start a drag. With a threshold of 10, a press at (100, 100) and a sample at
        // (106, 108) give a distance of exactly 10, which starts one.
        if (dragHandler && !s.dragging && moved > 0 && moved >= g_dragThreshold) {
            s.dragging = true;
            PointerEventData e = MakeData(s, sample.pointerId, delta);
            AsHandler(s.drag.get())->OnBeginDrag(e);
            // When one component takes both press and drag it stays pressed, and gets its
            // OnPointerUp at the release instead.
            if (s.press && s.press.get() != s.drag.get()) {
                if (IPointerHandler* h = AsHandler(s.press.get())) h->OnPointerUp(e);
                s.press.reset();
            }
            s.eligibleForClick = false;
        }
        // The sample that begins the drag also reaches OnDrag, so its movement isn't lost.
        if (s.dragging)
            if (IPointerHandler* h = AsHandler(s.drag.get()))
                h->OnDrag(MakeData(s, sample.pointerId, delta));
    } else if (!sample.down && s.down) {
        // Built before the state changes, so the up, click and end-drag handlers see the same
        // data, including whether a drag was running.
        PointerEventData e = MakeData(s, sample.pointerId, delta);
        s.down = false;
        if (IPointerHandler* h = AsHandler(s.press.get())) {
            h->OnPointerUp(e);
            // The press reference is tested again because OnPointerUp has just run and may have
            // destroyed the component.
            if (s.eligibleForClick && s.press) {
                Component* releasedOn = FindHandler(EventSystem::RaycastAll(sample.pixel), false);
                if (releasedOn == s.press.get()) h->OnPointerClick(e);
            }
        }
        if (s.dragging)
            if (IPointerHandler* h = AsHandler(s.drag.get())) h->OnEndDrag(e);
        g_pointers.erase(sample.pointerId);
    }
}
}  // namespace

void EventSystem::SubmitPointer(int pointerId, Vector2 pixel, bool down, int button) {
    EventSystemRunner::Ensure();  // samples are routed even before the first canvas exists
    // Bounded, in case nothing ever routes them (no world): the oldest go first.
    constexpr size_t kMaxQueued = 1024;
    // Dropping one before each push at the limit keeps the queue at 1024 or fewer.
    if (g_queue.size() >= kMaxQueued) g_queue.pop_front();
    g_queue.push_back({pointerId, pixel, down, button});
}

void EventSystem::SetDragThreshold(float pixels) { g_dragThreshold = pixels > 0 ? pixels : 0; }
float EventSystem::dragThreshold() { return g_dragThreshold; }

GameObject* EventSystem::RaycastAll(Vector2 pixel, Canvas** canvasOut) {
    // Canvases come top-most first, so the first hit hides whatever lies below it.
    for (Canvas* c : Canvas::AllTopFirst()) {
        if (GameObject* hit = c->Raycast(pixel)) {
            if (canvasOut) *canvasOut = c;
            return hit;
        }
    }
    if (canvasOut) *canvasOut = nullptr;
    return nullptr;
}

void EventSystem::Process() {
    // Only a sample to route reads the drawing order.
    if (g_queue.empty()) {
        Canvas::UpdateAllPlacements();
        return;
    }
    Canvas::ForceUpdateCanvases();
    while (!g_queue.empty()) {
        Sample s = g_queue.front();
        // Taken off before routing, so a handler that submits a sample only appends to the queue;
        // this same loop then routes it.
        g_queue.pop_front();
        Route(s);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = g_pointers.find(pointerId);
    return it != g_pointers.end() && (it->second.press || it->second.drag);
}

void EventSystem::Reset() {
    g_queue.clear();
    g_pointers.clear();
}

void EventSystemRunner::Ensure() {
    if (g_runner) return;
    World* world = World::current();
    if (!world) return;
    // Samples and presses left from an earlier runner must not reach the new one. SubmitPointer
    // calls Ensure before it pushes, so the sample being submitted survives.
    EventSystem::Reset();
    Scene* previous = world->activeScene();
    Scene* own = world->CreateScene("EventSystem");
    // The own scene is active only while the object is created, then the previous one is restored.
    world->SetActiveScene(own);
    GameObject* go = world->CreateGameObject("EventSystem");
    world->SetActiveScene(previous);
    g_runner = go->AddComponent<EventSystemRunner>();
}

}  // namespace engine::ui
