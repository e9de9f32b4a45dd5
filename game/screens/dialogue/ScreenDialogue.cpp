/*
 * Plays the lines of one dialogue in order. Load shows the first line, Update turns taps into
 * either finishing the current line or moving on, and the skip button jumps straight to the end.
 * Both ways of ending meet in FinishedDisplaying, which reports the line on show and queues the
 * deactivation. The current line's index and start time are shared by display and reporting, so a
 * line has to be reported before the next one replaces it.
 */
#include "game/screens/dialogue/ScreenDialogue.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/platform/audio/AudioController.h"
#include "game/platform/input/InputController.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/ScreenController.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/screens/dialogue/ScreenDialogueUIBox.h"
#include "game/screens/dialogue/ScreenDialogueUIPortrait.h"

namespace varnholt {

void ScreenDialogue::Reflect(engine::Reflector<ScreenDialogue>& r) { r.Name("ScreenDialogue"); }

void ScreenDialogue::Awake() {
    ScreenBase::Awake();
    _portraitUi = gameObject()->GetComponentInChildren<ScreenDialogueUIPortrait>(true);
    _dialogueBox = gameObject()->GetComponentInChildren<ScreenDialogueUIBox>(true);
}

void ScreenDialogue::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    // Data of another type becomes null here, which Load treats like a missing dialogue.
    _initialiseData = std::dynamic_pointer_cast<ScreenDialogueInitialiseData>(initialiseData);
}

void ScreenDialogue::ActivatePre() {
    if (ScreenBaseUI* screenUI = ui())
        screenUI->CreateBackgroundColorOverlay(engine::Color::black(),
                                               ScreenBaseUI::_kBackgroundFadeAlpha);
}

engine::Task<void> ScreenDialogue::Load() {
    if (ScreenDialogueUIBox* box = _dialogueBox.get())
        _skipPressed = {box->skipPressedEvent, [this] { FinishedDisplaying(true); }};
    const DialogueInfo* dialogue = _initialiseData ? _initialiseData->dialogueInfo : nullptr;
    if (!dialogue || dialogue->lineInfos.empty() || !_dialogueBox) {
        DebugEx::LogWarning(DebugLoggerChannels::kScreen, "No dialogue lines to show");
        // The flag is set directly because FinishedDisplaying would report a current line, and
        // here there may be none. It also makes Update return before it touches a dialogue box
        // that may be missing.
        _isFinished = true;
        Close();
        co_return;
    }
    DisplayLine(0);
    co_return;
}

engine::Task<void> ScreenDialogue::Unload() {
    _skipPressed.Reset();
    co_return;
}

void ScreenDialogue::DeactivatePre() {
    // Runs on this path however the dialogue ended, including when it had no lines, so the opener
    // hears of it in each case.
    if (_initialiseData && _initialiseData->onComplete) _initialiseData->onComplete();
}

// The index must be within lineInfos and the box must exist, as neither is checked here; Load and
// CompleteLine make sure of it before calling.
void ScreenDialogue::DisplayLine(int index) {
    const DialogueInfo& dialogue = *_initialiseData->dialogueInfo;
    _currentLineIndex = index;
    _currentLineDisplayTime = engine::Time::unscaledTime();
    const DialogueLineInfo& line = dialogue.lineInfos[static_cast<size_t>(index)];
    _dialogueBox->DisplayLine(dialogue.id, line);
    ScreenDialogueUIPortrait* portrait = _portraitUi.get();
    // The portrait only changes when the speaker does, so consecutive lines by one character play
    // without a transition.
    if (portrait && portrait->currentCharacterId() != line.characterId) {
        portrait->TransitionOutCurrent();
        portrait->TransitionInOther(line.characterId);
    }
}

bool ScreenDialogue::IsTapped() const {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) return true;
    InputController* input = App::input();
    InputTouch* touch = input && input->touch ? input->touch->GetTouchForFingerId(0) : nullptr;
    // A touch counts when the first finger lifts, not when it lands.
    return touch && touch->phase == engine::TouchPhase::Ended;
}

void ScreenDialogue::Update() {
    if (_isFinished || !isInputEnabled()) return;
    // Transitions are tested before the tap, so a press during a slide neither completes nor
    // leaves a line.
    if (_portraitUi && _portraitUi->IsTransitioning()) return;
    if (_dialogueBox->IsTransitioning() || !IsTapped()) return;
    // The first tap ends the typing, and only a tap on a fully shown line moves on; the sound
    // plays for both.
    if (_dialogueBox->IsLineDisplaying())
        _dialogueBox->SetLineDisplayed();
    else
        CompleteLine();
    if (AudioController* audio = App::audioController())
        audio->PlaySFX(eAudioSfxName::SkipDialogueSfx, eAudioSfxPlayMode::SkipToStart,
                       kSkipSoundVolume);
}

void ScreenDialogue::CompleteLine() {
    // With three lines, a tap on index 1 gives next = 2 and shows it; on index 2, next = 3 is past
    // the end and the dialogue finishes.
    int next = _currentLineIndex + 1;
    if (next < static_cast<int>(_initialiseData->dialogueInfo->lineInfos.size())) {
        // Must come before DisplayLine, which overwrites the index and start time that the event
        // reads.
        SendLineCompleteEvent(false);
        DisplayLine(next);
    } else {
        FinishedDisplaying(false);
    }
}

void ScreenDialogue::FinishedDisplaying(bool isSkipped) {
    // The skip button and the last tap can both lead here; without this guard the last line would
    // be reported twice and the deactivation queued twice.
    if (_isFinished) return;
    _isFinished = true;
    if (ScreenDialogueUIPortrait* portrait = _portraitUi.get()) portrait->HideCharacter();
    // Only the line on show is reported: skipping at index 1 of five lines sends one event, and
    // none for indexes 2 to 4.
    SendLineCompleteEvent(isSkipped);
    Close();
}

// This only queues the deactivation; onComplete is called later, from DeactivatePre.
void ScreenDialogue::Close() {
    if (ScreenController* screens = App::screen())
        screens->QueueDeactivation(this, std::make_shared<ScreenTransitionEffectTrigger>(),
                                   std::make_shared<ScreenTransitionEffectTrigger>());
}

// The duration runs from the moment the line was started, so it includes its typing: started at
// 12.0 s and left at 14.5 s, it is 2.5. It uses unscaled time at both ends, so a changed game
// speed does not distort it.
void ScreenDialogue::SendLineCompleteEvent(bool isSkipped) const {
    AnalyticsController* analytics = App::analytics();
    if (!analytics) return;
    const DialogueInfo& dialogue = *_initialiseData->dialogueInfo;
    const DialogueLineInfo& line = dialogue.lineInfos[static_cast<size_t>(_currentLineIndex)];
    analytics->SendEvent(AnalyticEvent::kDialogueLineCompleteKey,
                         {{AnalyticProperties::kDialogueIdKey, dialogue.id},
                          {AnalyticProperties::kDialogueLineIdKey, line.textId},
                          {AnalyticProperties::kViaSkipButtonKey, isSkipped},
                          {AnalyticProperties::kDisplayDurationKey,
                           engine::Time::unscaledTime() - _currentLineDisplayTime}});
}

}  // namespace varnholt
