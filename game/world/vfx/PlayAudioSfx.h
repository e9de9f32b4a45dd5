// Plays one sound where its object is, on the object's first frame (a splash's hiss, a shot's
// report), through the audio service; nothing when effects are muted or there is no service.
#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "engine/core/component.h"

namespace varnholt {

class PlayAudioSfx : public engine::Component {
public:
    static void Reflect(engine::Reflector<PlayAudioSfx>& r);

protected:
    void Start() override;

private:
    engine::AssetReference _sfxAsset;
    float _volume = 1;
};

}  // namespace varnholt
