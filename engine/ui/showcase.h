// A sample screen built in code: a panel with a title, rich text with inline icons, a button
// with press feedback, a fill bar, a toggle and a scrolling list. Used for pictures of the user
// interface and for measuring a frame of it.
#pragma once

#include <memory>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace engine::ui {

struct UiShowcase {
    Canvas* canvas = nullptr;
    Text* title = nullptr;
    Text* body = nullptr;
    Button* upgradeButton = nullptr;
    Image* fill = nullptr;
    Text* fillText = nullptr;
    Toggle* toggle = nullptr;
    ScrollRect* list = nullptr;
    int clicks = 0;
};

// `sprites` holds the generated sprites (assets/ui); `font` carries them as its inline sprites.
// The fill bar and the title animate in over the first second (real time).
std::unique_ptr<UiShowcase> BuildUiShowcase(World& world, std::shared_ptr<SpriteSet> sprites,
                                            std::shared_ptr<Font> font);

}  // namespace engine::ui
