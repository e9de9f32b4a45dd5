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
#include "game/screens/results/ScreenBattleResults.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/world/BattleDefs.h"
#include "game/world/BattleLaunch.h"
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

bool IsTakingInput(const ScreenBase* screen) {
    return screen && screen->status() == eScreenStatus::Active && screen->isInputEnabled();
}
}  // namespace

AutoPlayer::AutoPlayer(engine::World& world, AutoPlayOptions options)
    : _world(world),
      _options(std::move(options)),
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

bool AutoPlayer::PressButtonOf(ScreenBase* screen) {
    engine::Component* button = nullptr;
    bool interactable = false;
    std::string what;
    if (auto* policy = dynamic_cast<ScreenPolicy*>(screen)) {
        button = policy->acceptButton();
        interactable = button && policy->acceptButton()->IsInteractable();
        what = "Accept";
    } else if (auto* dialogue = dynamic_cast<ScreenDialogue*>(screen)) {
        // Battles are what it plays: a dialogue is skipped.
        ScreenDialogueUIBox* box = dialogue->dialogueBox();
        ButtonGenericImageAndText* skip = box ? box->textButton() : nullptr;
        button = skip;
        interactable = skip && skip->IsInteractable();
        what = "Skip";
    } else if (auto* results = dynamic_cast<ScreenBattleResults*>(screen);
               results && results->isSequenceFinished()) {
        button = results->continueButton();
        interactable = button && results->continueButton()->IsInteractable();
        what = "Continue";
    }
    engine::Vector2 pixel;
    if (!interactable || !ScreenPixelOf(button, pixel)) return false;
    Press(pixel, what);
    return true;
}

void AutoPlayer::SetSail() {
    const BattleInfo* battle = _options.battle.empty() ? BattleDefs::GetNextBattleInfo()
                                                       : BattleDefs::GetBattleInfo(_options.battle);
    if (!battle) return;
    ++_battlesQueued;
    DebugEx::Log(DebugLoggerChannels::kDebug, "autoplay: setting sail for " + battle->id());
    BattleLaunch::QueueBattle(*battle, _options.users > 0 ? _options.users : battle->userCount());
}

void AutoPlayer::EndOfFrameHandler() {
    ScreenController* screens = App::screen();
    ScreenBase* current = screens ? screens->GetCurrentScreen() : nullptr;
    auto* world = dynamic_cast<ScreenWorldPlunder*>(current);
    _sailor.Steer(world);
    _agroundCheck.Check(world ? world->unitController() : nullptr);
    _log.Follow(current);
    if (_fingerDown) {
        _driver.TouchUp(0);
        _fingerDown = false;
        return;
    }
    if (_isDone || !IsTakingInput(current) || screens->isBusy() || screens->queuedCount() > 0)
        return;
    if (current->screenType() == eScreenType::Hub) {
        // Without battles asked for, the run stays in the hub. A battle is left only through
        // its results, which count it.
        if (_options.battles <= 0 || _battlesQueued > _log.battles()) return;
        if (_log.battles() >= _options.battles) {
            _isDone = true;
            if (_finished) _finished();
            return;
        }
        SetSail();
        return;
    }
    if (_pressCount > 0 && ++_framesSincePress < kRetryFrames) return;
    PressButtonOf(current);
}

}  // namespace varnholt
