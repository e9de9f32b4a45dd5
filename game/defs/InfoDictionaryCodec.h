// How definition files write an InfoDictionary: { "pairs": [ { "key": ..., "value": ... } ] }.
// Include only in the .cpp files that reflect a class with such a field.
#pragma once

#include "game/defs/InfoDictionary.h"
#include "game/savedata/SerializedDictionaryCodec.h"

template <class TK, class TV>
struct engine::FieldCodec<varnholt::InfoDictionary<TK, TV>> {
    static bool Read(const Value& v, varnholt::InfoDictionary<TK, TV>& out, ReadContext& ctx) {
        if (!v.isObject()) return detail::TypeFault(v, "object { \"pairs\": [...] }", ctx);
        const Value* pairs = nullptr;
        for (auto& [key, item] : v.members()) {
            if (key != "pairs") {
                auto at = ctx.Enter(key);
                return ctx.Fail("unknown member '" + key + "' of a dictionary");
            }
            pairs = &item;
        }
        if (!pairs) return ctx.Fail("a dictionary needs \"pairs\"");
        auto at = ctx.Enter("pairs");
        return ReadValue(*pairs, static_cast<varnholt::SerializedDictionary<TK, TV>&>(out), ctx);
    }
};
