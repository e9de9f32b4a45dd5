// A button whose image shows its state: its sprite at creation by default, an optional pressed
// sprite while pressed and an optional inactive sprite while not active.
#pragma once

#include "engine/ui/sprite.h"
#include "game/ui/ButtonGenericEmpty.h"

namespace varnholt {

class ButtonGenericImage : public ButtonGenericEmpty {
public:
    engine::ui::Image* backgroundImage() const { return _backgroundImage.get(); }
    const engine::ui::SpriteRef& backgroundSpriteDefault() const {
        return _backgroundSpriteDefault;
    }

    void SetBackgroundSpritePressed(engine::ui::SpriteRef sprite) {
        _backgroundSpritePressed = std::move(sprite);
    }
    void SetBackgroundSpriteInactive(engine::ui::SpriteRef sprite) {
        _backgroundSpriteInactive = std::move(sprite);
    }

    void SetActive(bool value) override;
    void SetStateDefault() override;
    void SetStatePressed() override;

    static void Reflect(engine::Reflector<ButtonGenericImage>& r);

protected:
    void Awake() override;

private:
    void ShowSprite(const engine::ui::SpriteRef& sprite);

    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::ui::SpriteRef _backgroundSpriteDefault;
    engine::ui::SpriteRef _backgroundSpritePressed;
    engine::ui::SpriteRef _backgroundSpriteInactive;
};

}  // namespace varnholt
