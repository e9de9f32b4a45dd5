// Images in the asset catalogue: kind "texture", from .png files (sprites, icons, textures).
#pragma once

#include <memory>

#include "engine/assets/catalogue.h"
#include "engine/render/image.h"

namespace engine {

class TextureAsset : public Asset {
public:
    std::shared_ptr<Image> image;
};

// Registers the kind and its file suffix; harmless when repeated.
void RegisterTextureAssetKind();

}  // namespace engine
