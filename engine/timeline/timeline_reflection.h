// How files name what a timeline refers to. Include this in the .cpp that reflects a track, clip
// or marker with a TimelineReference field: "target": "harbourShot" names the entry of the
// playing player's reference table.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/timeline/timeline_asset.h"

namespace engine {

template <>
struct FieldCodec<TimelineReference> {
    static bool Read(const Value& v, TimelineReference& out, ReadContext& ctx) {
        return ReadValue(v, out.name, ctx);
    }
};

}  // namespace engine
