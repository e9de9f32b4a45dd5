// How files name a sound: the address of a catalogued one. Include this in the .cpp that
// reflects a field holding a clip.
#pragma once

#include <memory>

#include "engine/assets/catalogued_asset_codec.h"
#include "engine/audio/audio_asset.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static bool Read(const Value& v, std::shared_ptr<const AudioClip>& out, ReadContext& ctx) {
        return detail::ReadCataloguedPayload(v, out, ctx, "sound", &AudioClipAsset::clip);
    }
};

}  // namespace engine
