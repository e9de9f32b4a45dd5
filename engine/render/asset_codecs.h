// How authored fields name images and meshes: by the address of a catalogued texture or model.
// Include only in the .cpp files that register types: it brings in the reflection templates.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/catalogued_asset_codec.h"
#include "engine/render/render_assets.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<const Image>> {
    static bool Read(const Value& v, std::shared_ptr<const Image>& out, ReadContext& ctx) {
        std::shared_ptr<Image> image;
        if (!detail::ReadCataloguedPayload(v, image, ctx, "texture", &TextureAsset::image))
            return false;
        out = std::move(image);
        return true;
    }
};

template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static bool Read(const Value& v, std::shared_ptr<Mesh>& out, ReadContext& ctx) {
        return detail::ReadCataloguedPayload(v, out, ctx, "model", &ModelAsset::mesh);
    }
};

}  // namespace engine
