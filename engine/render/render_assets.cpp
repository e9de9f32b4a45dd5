/*
 * Teaches the asset catalogue to load PNG images and glTF models. Each kind pairs a loader with
 * the file suffixes that lead to it. A loader reads the source's bytes into memory, decodes them
 * there and returns the filled asset, or null when either step fails.
 */
#include "engine/render/render_assets.h"

#include "engine/render/gltf.h"

namespace engine {

void RegisterTextureAssetKind() {
    RegisterAssetKind(
        "texture", [](const AssetSource& source, std::string& error) -> std::unique_ptr<Asset> {
            auto asset = std::make_unique<TextureAsset>();
            asset->image = std::make_shared<Image>();
            std::vector<uint8_t> bytes;
            if (!source.Read(bytes, error)) return nullptr;
            if (!Image::LoadPngFromMemory(bytes.data(), bytes.size(), *asset->image)) {
                error = source.path + ": not a readable PNG image";
                return nullptr;
            }
            return asset;
        });
    RegisterAssetExtension(".png", "texture");
}

void RegisterModelAssetKind() {
    RegisterAssetKind("model",
                      [](const AssetSource& source, std::string& error) -> std::unique_ptr<Asset> {
                          auto asset = std::make_unique<ModelAsset>();
                          std::vector<uint8_t> bytes;
                          if (!source.Read(bytes, error)) return nullptr;
                          // The decoder is handed `error` as well, so the reason for a failed
                          // model is left to it and only the null is passed on here.
                          asset->mesh = LoadGltfMeshFromMemory(bytes, source.path, &error);
                          if (!asset->mesh) return nullptr;
                          return asset;
                      });
    RegisterAssetExtension(".glb", "model");
    RegisterAssetExtension(".gltf", "model");
}

}  // namespace engine
