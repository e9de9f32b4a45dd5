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

// Reads the address of a catalogued asset and the catalogue that resolves it. Null or "" name
// none: true with `catalogue` null. `needs` agrees with `noun` in the fault message.
inline bool ReadCataloguedAddress(const Value& v, ReadContext& ctx, const char* noun,
                                  const char* needs, AssetReference& ref,
                                  AssetCatalogue*& catalogue) {
    catalogue = nullptr;
    if (v.isNull()) return true;
    if (!ReadValue(v, ref, ctx)) return false;
    if (ref.empty()) return true;
    catalogue = CatalogueFor(ctx);
    if (!catalogue)
        return ctx.Fail(std::string(noun) + " '" + ref.address + "' " + needs + " a catalogue");
    return true;
}

// Null or "" for none. The payload outlives the catalogue's hold on the asset.
template <class AssetT, class Payload>
bool ReadCataloguedPayload(const Value& v, std::shared_ptr<Payload>& out, ReadContext& ctx,
                           const char* kind, std::shared_ptr<Payload> AssetT::*payload) {
    out.reset();
    AssetReference ref;
    AssetCatalogue* catalogue = nullptr;
    if (!ReadCataloguedAddress(v, ctx, kind, "needs", ref, catalogue)) return false;
    if (!catalogue) return true;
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
