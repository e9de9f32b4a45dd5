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

// A sprite: the address of a catalogued texture, "" or null for none.
template <>
struct FieldCodec<ui::SpriteRef> {
    static bool Read(const Value& v, ui::SpriteRef& out, ReadContext& ctx) {
        out.reset();
        if (v.isNull()) return true;
        AssetReference ref;
        if (!ReadValue(v, ref, ctx)) return false;
        if (ref.empty()) return true;
        AssetCatalogue* catalogue = detail::CatalogueFor(ctx);
        if (!catalogue) return ctx.Fail("sprite '" + ref.address + "' needs a catalogue");
        std::string error;
        out = ui::ResolveSprite(*catalogue, ref.address, &error);
        return out ? true : ctx.Fail(error);
    }
};

// A sprite set: the address of any catalogued file of its folder.
template <>
struct FieldCodec<std::shared_ptr<ui::SpriteSet>> {
    static bool Read(const Value& v, std::shared_ptr<ui::SpriteSet>& out, ReadContext& ctx) {
        out.reset();
        if (v.isNull()) return true;
        AssetReference ref;
        if (!ReadValue(v, ref, ctx)) return false;
        if (ref.empty()) return true;
        AssetCatalogue* catalogue = detail::CatalogueFor(ctx);
        if (!catalogue) return ctx.Fail("sprites '" + ref.address + "' need a catalogue");
        std::string error;
        out = ui::ResolveSpriteSet(*catalogue, ref.address, &error);
        return out ? true : ctx.Fail(error);
    }
};

}  // namespace engine
