// The dialogue box: the speaker's name and the line, typed out letter by letter on real time
// (so a paused battle does not stop it), a continue indicator once the line is whole, and the
// skip button. It slides in and out with its screen.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"

namespace engine {
class GameObject;
template <class T>
class Reflector;
}  // namespace engine
namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace varnholt {

class ButtonGenericImageAndText;
class DialogueLineInfo;
class ScreenElementTransition;

class ScreenDialogueUIBox : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenDialogueUIBox>& r);
    // Seconds per character.
    static constexpr float _kTextTweenSpeed = 0.01f;

    engine::Event<> skipPressedEvent;

    void DisplayLine(const std::string& dialogueId, const DialogueLineInfo& lineInfo);
    // The whole line at once, with the continue indicator.
    void SetLineDisplayed();
    bool IsLineDisplaying() const { return _isTyping; }
    bool IsTransitioning() const;
    void SkipButtonPressedHandler();

    engine::ui::Text* nameText() const { return _nameText.get(); }
    engine::ui::Text* dialogueText() const { return _dialogueText.get(); }
    engine::GameObject* progressableObj() const { return _progressableObj.get(); }
    ButtonGenericImageAndText* textButton() const { return _textButton.get(); }
    int visibleCharacters() const { return _visibleCharacters; }
    int characterCount() const { return _characterCount; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowCharacters(int count);

    engine::Ref<ScreenElementTransition> _slideUiTransition;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Text> _dialogueText;
    engine::Ref<engine::GameObject> _progressableObj;
    engine::Ref<ButtonGenericImageAndText> _textButton;
    bool _isTyping = false;
    int _visibleCharacters = 0;
    int _characterCount = 0;
    float _typingElapsed = 0;
};

}  // namespace varnholt
