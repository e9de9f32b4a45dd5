/*
 * Picks one of three sprites for the background image from the press state and the active flag.
 * The base class keeps both and the scale, so each override calls it first and then chooses the
 * sprite. While the button is inactive, presses and releases change only the scale, and the
 * inactive look stays.
 */
#include "game/ui/ButtonGenericImage.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_codecs.h"

namespace varnholt {

void ButtonGenericImage::Awake() {
    ButtonGenericEmpty::Awake();
    if (!_backgroundImage) _backgroundImage = GetComponent<engine::ui::Image>();
    // Captured once, so a sprite that other code puts on the image later is replaced at the next
    // return to default.
    if (_backgroundImage) _backgroundSpriteDefault = _backgroundImage->sprite();
}

void ButtonGenericImage::ShowSprite(const engine::ui::SpriteRef& sprite) {
    // An empty sprite leaves the image as it is, so a button with no inactive sprite keeps the one
    // it shows.
    if (_backgroundImage && sprite) _backgroundImage->SetSprite(sprite);
}

void ButtonGenericImage::SetStateDefault() {
    ButtonGenericEmpty::SetStateDefault();
    if (_isActive) ShowSprite(_backgroundSpriteDefault);
}

void ButtonGenericImage::SetStatePressed() {
    ButtonGenericEmpty::SetStatePressed();
    if (_isActive)
        ShowSprite(_backgroundSpritePressed ? _backgroundSpritePressed : _backgroundSpriteDefault);
}

void ButtonGenericImage::SetActive(bool value) {
    ButtonGenericEmpty::SetActive(value);
    if (!value)
        ShowSprite(_backgroundSpriteInactive);
    else if (_state == eButtonState::Pressed && _backgroundSpritePressed)
        ShowSprite(_backgroundSpritePressed);
    else
        ShowSprite(_backgroundSpriteDefault);
}

void ButtonGenericImage::Reflect(engine::Reflector<ButtonGenericImage>& r) {
    r.Name("ButtonGenericImage")
        .Base<ButtonGenericEmpty>()
        .Field("backgroundImage", &ButtonGenericImage::_backgroundImage)
        .Field("backgroundSpritePressed", &ButtonGenericImage::_backgroundSpritePressed)
        .Field("backgroundSpriteInactive", &ButtonGenericImage::_backgroundSpriteInactive);
}

}  // namespace varnholt
