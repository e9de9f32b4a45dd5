// How files write a SerializedDictionary: [ { "key": ..., "value": ... }, ... ]. Include only in
// the .cpp files that reflect a class with such a field: it brings in the reflection templates.
#pragma once

#include "engine/assets/reflection.h"
#include "game/savedata/SerializedDictionary.h"

template <class TK, class TV>
struct engine::FieldCodec<varnholt::SerializedDictionary<TK, TV>> {
    static bool Read(const Value& v, varnholt::SerializedDictionary<TK, TV>& out,
                     ReadContext& ctx) {
        if (!v.isArray()) return detail::TypeFault(v, "array of { key, value } pairs", ctx);
        auto& pairs = out.authoredPairs();
        out.Clear();
        pairs.resize(v.items().size());  // read in place: references wait inside the pairs
        for (size_t i = 0; i < pairs.size(); ++i) {
            auto at = ctx.Enter(i);
            const Value& item = v.items()[i];
            if (!item.isObject()) return detail::TypeFault(item, "object", ctx);
            for (auto& [key, value] : item.members()) {
                auto m = ctx.Enter(key);
                if (key == "key") {
                    if (!ReadValue(value, pairs[i].key, ctx)) return false;
                } else if (key == "value") {
                    if (!ReadValue(value, pairs[i].value, ctx)) return false;
                } else {
                    return ctx.Fail("unknown member '" + key + "' of a pair");
                }
            }
            if (!item.Find("key") && !varnholt::kKeyMayBeMissing<TK>)
                return ctx.Fail("a pair needs a \"key\"");
        }
        // Object keys are known only once references are resolved.
        ctx.AfterResolve([&out] { out.OnAfterDeserialize(); });
        return true;
    }
};
