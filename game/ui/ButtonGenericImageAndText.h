// An image button with a label: the first text element among its children.
#pragma once

#include <string>

#include "game/ui/ButtonGenericImage.h"

namespace varnholt {

class ButtonGenericImageAndText : public ButtonGenericImage {
public:
    // Empty while the button has no text element.
    std::string text() const;
    void SetText(std::string text);
    engine::ui::Text* textElement() const;

    static void Reflect(engine::Reflector<ButtonGenericImageAndText>& r);

private:
    mutable engine::Ref<engine::ui::Text> _text;
};

}  // namespace varnholt
