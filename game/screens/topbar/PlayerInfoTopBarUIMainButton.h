// The top bar's one button: a cog that opens the settings in the hub, an arrow back to the hub
// everywhere else.
#pragma once

#include "engine/ui/sprite.h"
#include "game/ui/ButtonGenericEmpty.h"

namespace varnholt {

class PlayerInfoTopBarUIMainButton : public ButtonGenericEmpty {
public:
    enum class eType { Back = 0, Settings = 1 };

    eType currentType() const { return _currentType; }
    void SetType(eType type);

    static void Reflect(engine::Reflector<PlayerInfoTopBarUIMainButton>& r);

private:
    engine::ui::SpriteRef backSprite;
    engine::ui::SpriteRef settingSprite;
    engine::Ref<engine::ui::Image> _backgroundImage;
    eType _currentType = eType::Back;
};

}  // namespace varnholt
