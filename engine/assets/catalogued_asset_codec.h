// Reading a field that names a catalogued asset by address (a texture, a model, a sound): the
// asset is loaded through the catalogue the file is read against (else the running one) and its
// payload handed over. Include only in the .cpp files that register types: it brings in the
// reflection templates.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_handle.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"

namespace engine {

namespace detail {
inline AssetCatalogue* CatalogueFor(ReadContext& ctx) {
    return ctx.catalogue ? ctx.catalogue : AssetCatalogue::current();
}

// Null or "" for none. The payload outlives the catalogue's hold on the asset.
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
    AssetHandle<Asset> loaded(*catalogue, catalogue->LoadEntry(*entry, &error));
    auto* asset = dynamic_cast<AssetT*>(loaded.get());
    if (!asset)
        return ctx.Fail(error.empty() ? std::string(kind) + " '" + ref.address + "' is unreadable"
                                      : error);
    out = asset->*payload;
    return true;
}
}  // namespace detail

}  // namespace engine
