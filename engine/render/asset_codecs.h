// How authored fields name images and meshes: by the address of a catalogued texture or model,
// loaded through the catalogue the file is read against (else the running one). Include only in
// the .cpp files that register types: it brings in the reflection templates.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/render/render_assets.h"

namespace engine {

namespace detail {
// The reading context keeps the catalogue const for checks; loads need the catalogue itself.
inline AssetCatalogue* CatalogueFor(ReadContext& ctx) {
    return ctx.catalogue ? const_cast<AssetCatalogue*>(ctx.catalogue) : AssetCatalogue::current();
}

// Loads the asset an authored address names and hands its payload over; the payload outlives
// the catalogue's hold on the asset.
template <class AssetT, class Payload>
bool ReadCataloguedPayload(const Value& v, std::shared_ptr<Payload>& out, ReadContext& ctx,
                           const char* kind, std::shared_ptr<Payload> AssetT::*payload) {
    out.reset();
    if (v.isNull()) return true;
    AssetReference ref;
    if (!ReadValue(v, ref, ctx)) return false;
    if (ref.empty()) return true;
    AssetCatalogue* catalogue = CatalogueFor(ctx);
    if (!catalogue) return ctx.Fail(std::string(kind) + " '" + ref.address + "' needs a catalogue");
    const AssetEntry* entry = catalogue->Find(ref.address);
    if (!entry || entry->kind != kind)
        return ctx.Fail("'" + ref.address + "' is not a catalogued " + kind);
    std::string error;
    auto* asset = dynamic_cast<AssetT*>(catalogue->LoadEntry(*entry, &error));
    if (!asset)
        return ctx.Fail(error.empty() ? std::string(kind) + " '" + ref.address + "' is unreadable"
                                      : error);
    out = asset->*payload;
    catalogue->Release(asset);
    return true;
}
}  // namespace detail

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
