// Sprites named at run time (an icon key from a definition), from the running catalogue.
#pragma once

#include <string>

#include "engine/ui/sprite.h"

namespace varnholt {

// Null for an unknown name.
engine::ui::SpriteRef FindUiSprite(const std::string& name);

}  // namespace varnholt
