/*
 * Looks the label up on first use instead of in Awake, so the text can be read or set earlier.
 * Without a label, reading gives an empty string and setting does nothing.
 */
#include "game/ui/ButtonGenericImageAndText.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace varnholt {

engine::ui::Text* ButtonGenericImageAndText::textElement() const {
    // A label named in the file wins over the search, and a failed search is repeated at the next
    // call, so one added later is found.
    if (!_text) _text = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    return _text.get();
}

std::string ButtonGenericImageAndText::text() const {
    engine::ui::Text* element = textElement();
    return element ? element->text() : std::string();
}

void ButtonGenericImageAndText::SetText(std::string text) {
    if (engine::ui::Text* element = textElement()) element->SetText(std::move(text));
}

void ButtonGenericImageAndText::Reflect(engine::Reflector<ButtonGenericImageAndText>& r) {
    r.Name("ButtonGenericImageAndText")
        .Base<ButtonGenericImage>()
        .Field("text", &ButtonGenericImageAndText::_text)
        .Operation("SetText", &ButtonGenericImageAndText::SetText);
}

}  // namespace varnholt
