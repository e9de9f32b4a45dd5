#include "engine/ui/pointer_input.h"

#include <unordered_map>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
struct PointerState {
    Vector2 pixel;
    bool down = false;
};

class PointerBridge {
public:
    void FrameStart() {
        int pictureW = Screen::width(), pictureH = Screen::height();
        int inputW = Input::screenWidth(), inputH = Input::screenHeight();
        if (pictureW <= 0 || pictureH <= 0) pictureW = inputW, pictureH = inputH;
        if (inputW <= 0 || inputH <= 0) inputW = pictureW, inputH = pictureH;
        if (pictureW <= 0 || pictureH <= 0) return;
        ui::Canvas::SetScreenSize(pictureW, pictureH);
        float dpi = Input::screenDpi() > 0 ? Input::screenDpi() : 160.0f;
        ui::EventSystem::SetDragThreshold(dpi * 10.0f / 160.0f);

        auto toPicture = [&](Vector2 p) {
            return Vector2(p.x * pictureW / inputW, (inputH - p.y) * pictureH / inputH);
        };
        if (Input::touchCount() > 0) {
            for (const Touch& t : Input::touches()) {
                bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
                Submit(t.fingerId, toPicture(t.position), down);
            }
        } else {
            Submit(0, toPicture(Input::mousePosition()), Input::GetMouseButton(MouseButton::Left));
        }
    }

private:
    // Only changes are sent: the event system keeps each pointer's state itself.
    void Submit(int id, Vector2 pixel, bool down) {
        auto [it, added] = _last.try_emplace(id);
        if (!added && it->second.down == down && it->second.pixel == pixel) return;
        it->second = {pixel, down};
        ui::EventSystem::SubmitPointer(id, pixel, down, 0);
    }
    std::unordered_map<int, PointerState> _last;
};
}  // namespace

void AttachPointerInput(World& world) {
    auto bridge = std::make_shared<PointerBridge>();
    world.frameStartEvent.Subscribe([bridge] { bridge->FrameStart(); });
}

}  // namespace engine
