// The game's icons and panel sprites, drawn at any size.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace icongen {

struct Drawn {
    std::string name;
    engine::Image image;
    int border[4] = {0, 0, 0, 0};  // left, bottom, right, top; non-zero for 9-slice sprites
};

// Icon ids of the inventory entries and the inline sprites of the texts.
const std::vector<std::string>& IconIds();
engine::Image DrawIcon(const std::string& id, int size);
// The game's own icon, for the desktop.
engine::Image DrawAppIcon(int size);
engine::Image Deactivated(const engine::Image& icon);
std::vector<Drawn> DrawPanels();

}  // namespace icongen
