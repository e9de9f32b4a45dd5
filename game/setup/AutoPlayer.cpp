#include "game/setup/AutoPlayer.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer_space.h"
#include "engine/ui/rect_transform.h"
#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/screens/ScreenController.h"
#include "game/screens/policy/ScreenPolicy.h"
#include "game/world/ScreenWorldPlunder.h"

namespace varnholt {

namespace {
// Frames to wait before pressing the same screen again, should a press have missed.
constexpr int kRetryFrames = 30;

bool ScreenPixelOf(engine::Component* element, engine::Vector2& pixel) {
    auto* rect = element ? element->GetComponent<engine::ui::RectTransform>() : nullptr;
    engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas) return false;
    pixel = canvas->CanvasToScreen(rect->LocalToCanvas(rect->rect().center()));
    return true;
}
}  // namespace

AutoPlayer::AutoPlayer(engine::World& world)
    : _world(world),
      _driver(nullptr, static_cast<int>(engine::ui::Canvas::screenSize().x),
              static_cast<int>(engine::ui::Canvas::screenSize().y)) {
    _endOfFrame = {_world.endOfFrameEvent, [this] { EndOfFrameHandler(); }};
}

void AutoPlayer::Press(engine::Vector2 pixel, const std::string& what) {
    DebugEx::Log(DebugLoggerChannels::kDebug, "autoplay: pressing " + what);
    _driver.TouchDown(0, engine::ui::PictureToInput(pixel));
    _fingerDown = true;
    _framesSincePress = 0;
    ++_pressCount;
}

void AutoPlayer::EndOfFrameHandler() {
    ScreenController* screens = App::screen();
    auto* world =
        screens ? dynamic_cast<ScreenWorldPlunder*>(screens->GetCurrentScreen()) : nullptr;
    _sailor.Steer(world);
    _agroundCheck.Check(world ? world->unitController() : nullptr);
    if (_fingerDown) {
        _driver.TouchUp(0);
        _fingerDown = false;
        return;
    }
    if (_pressCount > 0 && ++_framesSincePress < kRetryFrames) return;
    auto* policy = screens ? dynamic_cast<ScreenPolicy*>(screens->GetCurrentScreen()) : nullptr;
    if (!policy || policy->status() != eScreenStatus::Active || !policy->isInputEnabled()) return;
    engine::Vector2 pixel;
    if (policy->acceptButton() && policy->acceptButton()->IsInteractable() &&
        ScreenPixelOf(policy->acceptButton(), pixel))
        Press(pixel, "Accept");
}

}  // namespace varnholt
