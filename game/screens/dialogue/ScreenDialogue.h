// A dialogue played over the current screen: each line is typed out under its speaker's name
// beside the speaker's portrait. A tap (or Space) first shows the whole line, then moves on; the
// skip button ends the dialogue. Taps wait while a portrait or the box slides or loads. Every
// line left is reported ("Dialogue Line Complete"), the last one also when the dialogue ends,
// and whoever opened it is told just before the screen deactivates.
//
// A dialogue that cannot be found, or has no lines, closes at once (logged), so a script that
// waits for it goes on.
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/life.h"
#include "game/screens/ScreenBase.h"
#include "game/screens/dialogue/ScreenDialogueInitialiseData.h"

namespace varnholt {

class ScreenDialogueUIBox;
class ScreenDialogueUIPortrait;

class ScreenDialogue : public ScreenBase {
public:
    static void Reflect(engine::Reflector<ScreenDialogue>& r);
    static constexpr float kSkipSoundVolume = 0.4f;

    eScreenType screenType() const override { return eScreenType::Dialogue; }
    void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) override;

    const ScreenDialogueInitialiseData* initialiseData() const { return _initialiseData.get(); }
    ScreenDialogueUIBox* dialogueBox() const { return _dialogueBox.get(); }
    ScreenDialogueUIPortrait* portraitUi() const { return _portraitUi.get(); }
    int currentLineIndex() const { return _currentLineIndex; }

    void DisplayLine(int index);
    void CompleteLine();
    void FinishedDisplaying(bool isSkipped);

protected:
    void Awake() override;
    void Update() override;
    void ActivatePre() override;
    void DeactivatePre() override;
    engine::Task<void> Load() override;
    engine::Task<void> Unload() override;

private:
    bool IsTapped() const;
    void SendLineCompleteEvent(bool isSkipped) const;
    void Close();

    std::shared_ptr<ScreenDialogueInitialiseData> _initialiseData;
    engine::Ref<ScreenDialogueUIPortrait> _portraitUi;
    engine::Ref<ScreenDialogueUIBox> _dialogueBox;
    int _currentLineIndex = 0;
    double _currentLineDisplayTime = 0;
    bool _isFinished = false;
    engine::ScopedSubscription<> _skipPressed;
};

}  // namespace varnholt
