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
#include "game/screens/dialogue/ScreenDialogue.h"
#include "game/screens/dialogue/ScreenDialogueUIBox.h"
#include "game/screens/policy/ScreenPolicy.h"
#include "game/ui/ButtonGenericImageAndText.h"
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
    ScreenBase* top = screens ? screens->GetCurrentScreen() : nullptr;
    if (!top || top->status() != eScreenStatus::Active || !top->isInputEnabled()) return;
    engine::Vector2 pixel;
    if (auto* policy = dynamic_cast<ScreenPolicy*>(top)) {
        if (policy->acceptButton() && policy->acceptButton()->IsInteractable() &&
            ScreenPixelOf(policy->acceptButton(), pixel))
            Press(pixel, "Accept");
    } else if (auto* dialogue = dynamic_cast<ScreenDialogue*>(top)) {
        // Battles are what it plays: a dialogue is skipped.
        ScreenDialogueUIBox* box = dialogue->dialogueBox();
        ButtonGenericImageAndText* skip = box ? box->textButton() : nullptr;
        if (skip && skip->IsInteractable() && ScreenPixelOf(skip, pixel)) Press(pixel, "Skip");
    }
}

}  // namespace varnholt
