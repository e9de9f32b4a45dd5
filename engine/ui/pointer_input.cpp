/*
 * Connects the pointer router to the canvases through three callbacks: one sizes the canvases, one
 * decides who gets a press, and one forwards pointers to the event system. Sizing has to come
 * first, because InputToPicture converts positions with the canvas screen size.
 */
#include "engine/ui/pointer_input.h"

#include <memory>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/input/drag_listener.h"
#include "engine/input/input.h"
#include "engine/input/pointer_router.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_space.h"

namespace engine {

namespace {

void SizeTheCanvases() {
    int w = Screen::width(), h = Screen::height();
    if (w <= 0 || h <= 0) w = Input::screenWidth(), h = Input::screenHeight();
    // With no size known, the earlier canvas size and drag threshold stay in force.
    if (w <= 0 || h <= 0) return;
    ui::Canvas::SetScreenSize(w, h);
    // The threshold is 10 pixels at 160 dpi and grows with density, so 320 dpi gives 20; an
    // unreported density counts as 160.
    float dpi = Input::screenDpi() > 0 ? Input::screenDpi() : 160.0f;
    ui::EventSystem::SetDragThreshold(dpi * 10.0f / 160.0f);
}

PointerRouter::Claim ClaimPress(const Pointer& press) {
    ui::Canvas::ForceUpdateCanvases();  // what is drawn now, also right after a screen loads
    GameObject* hit = ui::EventSystem::RaycastAll(ui::InputToPicture(press.position));
    if (!hit) return {};
    // Climbs from the hit object towards the root. The nearest enabled drag listener, or handler
    // of presses or drags, decides; within one object the component order does.
    for (GameObject* go = hit; go;) {
        for (auto& c : go->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* listener = dynamic_cast<DragListener*>(c.get())) return {false, listener};
            auto* h = dynamic_cast<ui::IPointerHandler*>(c.get());
            if (h && (h->HandlesPress() || h->HandlesDrag())) return {true, nullptr};
        }
        Transform* parent = go->transform().parent();
        go = parent ? parent->gameObject() : nullptr;
    }
    return {true, nullptr};  // a blocker: nothing behind it is pressed
}

class InterfaceFront {
public:
    void Follow(const Pointer& p) {
        Vector2 pixel = ui::InputToPicture(p.position);
        // Only changes are sent: the event system keeps each pointer's state itself.
        auto [it, added] = _last.try_emplace(p.id, Last{pixel, p.down()});
        if (added || p.phase == TouchPhase::Began || it->second.down != p.down() ||
            !(it->second.pixel == pixel))
            ui::EventSystem::SubmitPointer(p.id, pixel, p.down(), 0);
        it->second = {pixel, p.down()};
        // Forgetting a released pointer makes its next report count as added, so it is submitted
        // whatever its position.
        if (!p.down()) _last.erase(it);
    }

private:
    struct Last {
        Vector2 pixel;
        bool down = false;
    };
    std::unordered_map<int, Last> _last;
};

}  // namespace

void AttachPointerInput() {
    auto front = std::make_shared<InterfaceFront>();
    PointerRouter::SetFront(
        {SizeTheCanvases, ClaimPress, [front](const Pointer& p) { front->Follow(p); }});
}

}  // namespace engine
