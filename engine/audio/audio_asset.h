// Sounds in the asset catalogue: kind "sound", from .wav and .ogg files.
#pragma once

#include <memory>

#include "engine/assets/catalogue.h"

namespace engine {

class AudioClip;

class AudioClipAsset : public Asset {
public:
    std::shared_ptr<const AudioClip> clip;
};

// Registers the kind and its file suffixes; harmless when repeated.
void RegisterAudioAssetKind();

}  // namespace engine
