// How authored fields name sprites and sprite sets: by catalogue address (see
// catalogue_sprites.h). Include only in the .cpp files that register types: it brings in the
// reflection templates.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/catalogued_asset_codec.h"
#include "engine/assets/reflection.h"
#include "engine/ui/catalogue_sprites.h"

namespace engine {

namespace detail {
// Reads the address of a catalogued asset and resolves it; null or "" leaves `out` empty.
template <typename T, typename Resolve>
bool ReadCataloguedUi(const Value& v, T& out, ReadContext& ctx, const char* noun, const char* needs,
                      Resolve resolve) {
    out.reset();
    AssetReference ref;
    AssetCatalogue* catalogue = nullptr;
    if (!ReadCataloguedAddress(v, ctx, noun, needs, ref, catalogue)) return false;
    if (!catalogue) return true;
    std::string error;
    out = resolve(*catalogue, ref.address, &error);
    return out ? true : ctx.Fail(error);
}
}  // namespace detail

// A sprite: the address of a catalogued texture, "" or null for none.
template <>
struct FieldCodec<ui::SpriteRef> {
    static bool Read(const Value& v, ui::SpriteRef& out, ReadContext& ctx) {
        return detail::ReadCataloguedUi(v, out, ctx, "sprite", "needs", ui::ResolveSprite);
    }
};

// A sprite set: the address of any catalogued file of its folder.
template <>
struct FieldCodec<std::shared_ptr<ui::SpriteSet>> {
    static bool Read(const Value& v, std::shared_ptr<ui::SpriteSet>& out, ReadContext& ctx) {
        return detail::ReadCataloguedUi(v, out, ctx, "sprites", "need", ui::ResolveSpriteSet);
    }
};

}  // namespace engine
