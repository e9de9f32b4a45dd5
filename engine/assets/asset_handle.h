// One reference to a loaded asset, given back to its catalogue when the handle goes: a load
// that fails gives an invalid handle. Move-only, and cheap to make and move, for assets that
// come and go every second.
//
//   auto text = engine::AssetHandle<TextAsset>::Load(catalogue, "CrewInfo");
//   if (text) Read(text->json);   // released here, whatever path leaves the scope
//
// A handle that outlives its catalogue is harmless: the catalogue's assets die with it and the
// handle then holds nothing.
#pragma once

#include <string_view>

#include "engine/assets/catalogue.h"
#include "engine/core/owned_ref.h"

namespace engine {

namespace detail {
struct CatalogueRelease {
    AssetCatalogue* catalogue = nullptr;
    void operator()(Asset* asset) const { catalogue->Release(asset); }
};
}  // namespace detail

template <class T>
class AssetHandle : public OwnedRef<T, detail::CatalogueRelease> {
public:
    AssetHandle() = default;
    // Takes over one reference that `catalogue` handed out for `asset` (null: invalid).
    AssetHandle(AssetCatalogue& catalogue, T* asset)
        : OwnedRef<T, detail::CatalogueRelease>(asset, {&catalogue}) {}
    static AssetHandle Load(AssetCatalogue& catalogue, std::string_view addressOrLabel) {
        return AssetHandle(catalogue, catalogue.Load<T>(addressOrLabel));
    }
};

}  // namespace engine
