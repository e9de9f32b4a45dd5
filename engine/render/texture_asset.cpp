/*
 * Loads PNG files as texture assets, giving the image decoder the source's path instead of bytes
 * read through the source. An image that cannot be decoded yields null and a message that names
 * the path.
 */
#include "engine/render/texture_asset.h"

namespace engine {

void RegisterTextureAssetKind() {
    RegisterAssetKind("texture",
                      [](const AssetSource& source, std::string& error) -> std::unique_ptr<Asset> {
                          auto asset = std::make_unique<TextureAsset>();
                          asset->image = std::make_shared<Image>();
                          if (!Image::LoadPng(source.path, *asset->image)) {
                              error = source.path + ": not a readable PNG image";
                              return nullptr;
                          }
                          return asset;
                      });
    RegisterAssetExtension(".png", "texture");
}

}  // namespace engine
