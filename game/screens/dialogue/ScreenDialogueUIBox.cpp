/*
 * Shows one dialogue line at a time and reveals its characters at a fixed rate. DisplayLine looks
 * up the texts and starts the typing, Update adds characters as time passes, and SetLineDisplayed
 * ends it, either when the count is reached or when called from outside. The three share
 * _isTyping, _visibleCharacters and _characterCount.
 */
#include "game/screens/dialogue/ScreenDialogueUIBox.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/defs/CharacterDefs.h"
#include "game/defs/DialogueInfo.h"
#include "game/defs/TextDefs.h"
#include "game/screens/ScreenElementTransition.h"
#include "game/ui/ButtonGenericImageAndText.h"

namespace varnholt {

namespace {
// Characters, not bytes: a letter beyond ASCII takes one step of typing like any other.
int CountCharacters(const std::string& text) {
    int count = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted. An
    // é is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, so the result is 1.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}
}  // namespace

void ScreenDialogueUIBox::Reflect(engine::Reflector<ScreenDialogueUIBox>& r) {
    r.Name("ScreenDialogueUIBox")
        .Field("nameText", &ScreenDialogueUIBox::_nameText)
        .Field("dialogueText", &ScreenDialogueUIBox::_dialogueText)
        .Field("progressableObj", &ScreenDialogueUIBox::_progressableObj)
        .Field("textButton", &ScreenDialogueUIBox::_textButton)
        .Operation("SkipButtonPressedHandler", &ScreenDialogueUIBox::SkipButtonPressedHandler);
}

void ScreenDialogueUIBox::Awake() {
    _slideUiTransition = gameObject()->GetComponent<ScreenElementTransition>();
}

void ScreenDialogueUIBox::Start() {
    if (ButtonGenericImageAndText* button = _textButton.get())
        if (auto text =
                TextDefs::GetText(eTextType::General, eTextGeneral::ScreenDialogue, "SkipButton"))
            button->SetText(*text);
}

bool ScreenDialogueUIBox::IsTransitioning() const {
    return _slideUiTransition && _slideUiTransition->isTransitioning();
}

void ScreenDialogueUIBox::DisplayLine(const std::string& dialogueId,
                                      const DialogueLineInfo& lineInfo) {
    if (engine::GameObject* indicator = _progressableObj.get()) indicator->SetActive(false);
    if (engine::ui::Text* name = _nameText.get()) {
        const CharacterInfo* character = CharacterDefs::GetCharacterInfo(lineInfo.characterId);
        std::optional<std::string> text;
        if (character) text = TextDefs::GetText(eTextType::Character, character->assetId, "Name");
        // An unknown character or a missing name gives an empty string, so the previous speaker's
        // name does not stay up.
        name->SetText(text.value_or(std::string()));
    }
    std::string line =
        TextDefs::GetText(eTextType::Dialogue, dialogueId, lineInfo.textId).value_or("");
    // Counted before the move below, after which the content of `line` can no longer be relied on.
    _characterCount = CountCharacters(line);
    if (engine::ui::Text* text = _dialogueText.get()) text->SetText(std::move(line));
    _isTyping = true;
    _typingElapsed = 0;
    // The first character shows at once. A line of one character, or an empty one, is therefore
    // complete here and never waits for Update.
    ShowCharacters(1);
    if (_visibleCharacters >= _characterCount) SetLineDisplayed();
}

void ScreenDialogueUIBox::Update() {
    if (!_isTyping) return;
    _typingElapsed += engine::Time::unscaledDeltaTime();
    // A long frame reveals several characters and keeps the remainder: at 0.01 s each, 0.035 s
    // gives three and carries about 0.005 s over. Testing _isTyping again stops the loop once
    // SetLineDisplayed has run.
    while (_isTyping && _typingElapsed >= _kTextTweenSpeed) {
        _typingElapsed -= _kTextTweenSpeed;
        ShowCharacters(_visibleCharacters + 1);
        if (_visibleCharacters >= _characterCount) SetLineDisplayed();
    }
}

void ScreenDialogueUIBox::ShowCharacters(int count) {
    _visibleCharacters = count;
    if (engine::ui::Text* text = _dialogueText.get()) text->SetMaxVisibleCharacters(count);
}

void ScreenDialogueUIBox::SetLineDisplayed() {
    _isTyping = false;
    ShowCharacters(_characterCount);
    // The -1 goes to the text alone, so visibleCharacters() still reports the full count of the
    // line.
    if (engine::ui::Text* text = _dialogueText.get()) text->SetMaxVisibleCharacters(-1);
    if (engine::GameObject* indicator = _progressableObj.get()) indicator->SetActive(true);
}

void ScreenDialogueUIBox::SkipButtonPressedHandler() {
    // Typing is left as it is; what a skip does is up to the subscribers of skipPressedEvent.
    DebugEx::Log(DebugLoggerChannels::kScreen, "SkipButtonPressedHandler");
    skipPressedEvent.Invoke();
}

}  // namespace varnholt
