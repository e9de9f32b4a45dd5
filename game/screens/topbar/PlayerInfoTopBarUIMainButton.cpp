/*
 * Stores the button's type and shows the matching sprite; the type is kept even without an image,
 * because PlayerInfoTopBarUI reads it to decide where a press leads.
 */
#include "game/screens/topbar/PlayerInfoTopBarUIMainButton.h"

#include "engine/assets/reflection.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite_codecs.h"

namespace varnholt {

void PlayerInfoTopBarUIMainButton::SetType(eType type) {
    _currentType = type;
    // Anything but Settings gets the back sprite.
    if (_backgroundImage)
        _backgroundImage->SetSprite(type == eType::Settings ? settingSprite : backSprite);
}

void PlayerInfoTopBarUIMainButton::Reflect(engine::Reflector<PlayerInfoTopBarUIMainButton>& r) {
    r.Name("PlayerInfoTopBarUIMainButton")
        .Base<ButtonGenericEmpty>()
        .Field("backSprite", &PlayerInfoTopBarUIMainButton::backSprite)
        .Field("settingSprite", &PlayerInfoTopBarUIMainButton::settingSprite)
        .Field("backgroundImage", &PlayerInfoTopBarUIMainButton::_backgroundImage);
}

}  // namespace varnholt
