// Registration of the user-interface components with the reflection registry, so scene and
// template files can build screens from them. Sprites and textures are authored as catalogue
// addresses (see catalogue_sprites.h); texts may name an inline sprite set the same way.
#pragma once

namespace engine {

// Registers every authored UI component (and the texture asset kind the sprites load through);
// harmless when repeated.
void RegisterUiTypes();

}  // namespace engine
