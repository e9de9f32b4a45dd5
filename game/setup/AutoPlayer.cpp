#include "game/setup/AutoPlayer.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer_space.h"
#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/screens/ScreenController.h"
#include "game/screens/dialogue/ScreenDialogue.h"
#include "game/screens/dialogue/ScreenDialogueUIBox.h"
#include "game/screens/policy/ScreenPolicy.h"
#include "game/screens/results/ScreenBattleResults.h"
#include "game/screens/reward/ScreenReward.h"
#include "game/ui/ButtonGenericImageAndText.h"
#include "game/world/BattleDefs.h"
#include "game/world/BattleLaunch.h"
#include "game/world/ScreenWorldPlunder.h"

namespace varnholt {

namespace {
// Frames to wait before pressing the same screen again, should a press have missed.
constexpr int kRetryFrames = 30;
// A person reads a screen for a moment after its button has slid in, then presses.
constexpr int kSettleFrames = 20;
// Frames a swipe takes from its start to its end.
constexpr int kSwipeFrames = 8;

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
    // After the rewards are claimed, so that their gold is spent too.
    _harbour.AddErrand(
        [this](ScreenBase* screen) { return _spender.Errand(screen, _log.battles()); });
}

void AutoPlayer::Make(const AutoGesture& gesture) {
    DebugEx::Log(DebugLoggerChannels::kDebug, "autoplay: pressing " + gesture.what);
    _driver.TouchDown(0, engine::ui::PictureToInput(gesture.at));
    _fingerDown = true;
    _fingerAt = gesture.at;
    _fingerTo = gesture.to.value_or(gesture.at);
    _swipeFramesLeft = gesture.to ? kSwipeFrames : 0;
    _framesSincePress = 0;
    ++_pressCount;
}

void AutoPlayer::MoveFinger() {
    if (_swipeFramesLeft > 0) {
        _fingerAt += (_fingerTo - _fingerAt) / static_cast<float>(_swipeFramesLeft--);
        _driver.TouchMove(0, engine::ui::PictureToInput(_fingerAt));
        return;
    }
    _driver.TouchUp(0);
    _fingerDown = false;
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
    } else if (auto* reward = dynamic_cast<ScreenReward*>(screen)) {
        // Once it has grown in, as a person would wait for it.
        button = reward->continueButton();
        interactable = button && reward->continueButton()->IsInteractable() &&
                       button->transform().localScale().x >= 0.99f;
        what = "Continue on the reward screen";
    }
    engine::Vector2 pixel;
    if (!interactable || !AutoScreenPixelOf(button, pixel) || !IsSettled(pixel)) return false;
    _buttonPixel.reset();
    Make({pixel, std::nullopt, what});
    return true;
}

bool AutoPlayer::IsSettled(engine::Vector2 pixel) {
    const bool isStill = _buttonPixel && engine::Vector2::Distance(*_buttonPixel, pixel) < 0.5f;
    _buttonPixel = pixel;
    _buttonStillFrames = isStill ? _buttonStillFrames + 1 : 0;
    return _buttonStillFrames >= kSettleFrames;
}

std::optional<AutoGesture> AutoPlayer::HarbourGesture(ScreenBase* screen) {
    // A battle named on the command line is sailed for straight away, each time.
    const bool isBattleWanted = _log.battles() < _options.battles && _options.battle.empty();
    return _harbour.NextGesture(screen, _log.battles(), isBattleWanted);
}

void AutoPlayer::SetSail() {
    const BattleInfo* battle = BattleDefs::GetBattleInfo(_options.battle);
    if (!battle) return;
    ++_battlesQueued;
    DebugEx::Log(DebugLoggerChannels::kDebug, "autoplay: setting sail for " + battle->id());
    BattleLaunch::QueueBattle(*battle, _options.users > 0 ? _options.users : battle->userCount());
}

void AutoPlayer::Finish(int exitCode) {
    _isDone = true;
    if (_finished) _finished(exitCode);
}

void AutoPlayer::EndOfFrameHandler() {
    ScreenController* screens = App::screen();
    ScreenBase* current = screens ? screens->GetCurrentScreen() : nullptr;
    auto* world = dynamic_cast<ScreenWorldPlunder*>(current);
    _sailor.Steer(world);
    _agroundCheck.Check(world ? world->unitController() : nullptr);
    _log.Follow(current);
    _harbour.Follow(current);
    _spender.Follow();
    if (_fingerDown) {
        MoveFinger();
        return;
    }
    if (_isDone || !IsTakingInput(current) || screens->isBusy() || screens->queuedCount() > 0)
        return;
    if (_pressCount > 0 && ++_framesSincePress < kRetryFrames) return;
    if (PressButtonOf(current) || _options.battles <= 0) return;
    // Without battles asked for, the run stays in the hub. A press the onboarding forces goes
    // before anything the harbour asks for (which is still asked, so its errands start).
    std::optional<AutoGesture> gesture = HarbourGesture(current);
    if (std::optional<AutoGesture> forced = AutoSpender::ForcedTap(current)) gesture = forced;
    if (gesture) {
        Make(*gesture);
        return;
    }
    if (_harbour.hasGivenUp()) {
        Finish(1);
        return;
    }
    if (current->screenType() != eScreenType::Hub || !_harbour.areErrandsDone()) return;
    if (_log.battles() >= _options.battles) {
        Finish(0);
    } else if (!_options.battle.empty() && _battlesQueued <= _log.battles()) {
        // A battle is left only through its results, which count it.
        SetSail();
    }
}

}  // namespace varnholt
