/*
 * Looks a sprite up by name in the current asset catalogue, giving null when there is no catalogue
 * or the name is empty.
 */
#include "game/ui/UiSprites.h"

#include "engine/assets/catalogue.h"
#include "engine/ui/catalogue_sprites.h"

namespace varnholt {

engine::ui::SpriteRef FindUiSprite(const std::string& name) {
    engine::AssetCatalogue* catalogue = engine::AssetCatalogue::current();
    if (!catalogue || name.empty()) return nullptr;
    return engine::ui::ResolveSprite(*catalogue, name);
}

}  // namespace varnholt
