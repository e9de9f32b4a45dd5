// Sprites by catalogue address. A texture's address names a sprite of its folder's set: every
// texture catalogued in that folder, packed into one atlas (so a screen's images batch into few
// draw commands), with the 9-slice borders of the folder's catalogued "sprites.json" (keyed by
// file name without ".png"). Sprites are named by their addresses, so rich text's
// <sprite name=X> takes the same names.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/sprite.h"

namespace engine {
class AssetCatalogue;
}

namespace engine::ui {

// The set of the folder holding `address` (any catalogued file there: a texture, or the
// folder's sprites.json); packed once per catalogue folder. Null, with `error` set, when the
// address is unknown.
std::shared_ptr<SpriteSet> ResolveSpriteSet(AssetCatalogue& catalogue, std::string_view address,
                                            std::string* error = nullptr);
// The sprite of a texture address; null, with `error` set, when unknown or not a texture.
SpriteRef ResolveSprite(AssetCatalogue& catalogue, std::string_view address,
                        std::string* error = nullptr);
// Forgets every packed set (a folder rewritten under a running catalogue, tests).
void ClearSpriteSetCache();

// The inline sprites of texts whose font has none: the set of this address's folder in the
// running catalogue. Empty (the default) turns it off.
void SetDefaultInlineSpriteAddress(std::string address);
std::shared_ptr<SpriteSet> DefaultInlineSprites();

}  // namespace engine::ui
