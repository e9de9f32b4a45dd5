// Images and models in the asset catalogue: kind "texture" from .png files (sprites, icons,
// textures), kind "model" from glTF files (.glb, .gltf).
#pragma once

#include <memory>

#include "engine/assets/catalogue.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"

namespace engine {

class TextureAsset : public Asset {
public:
    std::shared_ptr<Image> image;
};

class ModelAsset : public Asset {
public:
    std::shared_ptr<Mesh> mesh;
};

// Register the kinds and their file suffixes; harmless when repeated.
void RegisterTextureAssetKind();
void RegisterModelAssetKind();

}  // namespace engine
