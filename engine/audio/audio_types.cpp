#include "engine/audio/audio_types.h"

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/audio/audio_asset.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {

inline std::span<const EnumName<AudioRolloffMode>> EnumNames(AudioRolloffMode) {
    static constexpr EnumName<AudioRolloffMode> names[] = {
        {"Logarithmic", AudioRolloffMode::Logarithmic}, {"Linear", AudioRolloffMode::Linear}};
    return names;
}

// A clip: the address of a catalogued sound.
template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static bool Read(const Value& v, std::shared_ptr<const AudioClip>& out, ReadContext& ctx) {
        out.reset();
        if (v.isNull()) return true;
        AssetReference ref;
        if (!ReadValue(v, ref, ctx)) return false;
        if (ref.empty()) return true;
        // The reading context keeps the catalogue const for checks; loads need it itself.
        AssetCatalogue* catalogue =
            ctx.catalogue ? const_cast<AssetCatalogue*>(ctx.catalogue) : AssetCatalogue::current();
        if (!catalogue) return ctx.Fail("sound '" + ref.address + "' needs a catalogue");
        const AssetEntry* entry = catalogue->Find(ref.address);
        if (!entry || entry->kind != "sound")
            return ctx.Fail("'" + ref.address + "' is not a catalogued sound");
        std::string error;
        auto* asset = dynamic_cast<AudioClipAsset*>(catalogue->LoadEntry(*entry, &error));
        if (!asset)
            return ctx.Fail(error.empty() ? "sound '" + ref.address + "' is unreadable" : error);
        out = asset->clip;  // the clip outlives the catalogue's hold on it
        catalogue->Release(asset);
        return true;
    }
};

void AudioSource::Reflect(Reflector<AudioSource>& r) {
    r.Name("AudioSource")
        .Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("pitch", &AudioSource::_pitch)
        .Field("panStereo", &AudioSource::_pan)
        .Field("loop", &AudioSource::_loop)
        .Field("spatialBlend", &AudioSource::_spatialBlend)
        .Field("minDistance", &AudioSource::_minDistance)
        .Field("maxDistance", &AudioSource::_maxDistance)
        .Field("rolloffMode", &AudioSource::_rolloff)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("SetVolume", &AudioSource::SetVolume);
}

void AudioListener::Reflect(Reflector<AudioListener>& r) { r.Name("AudioListener"); }

void RegisterAudioTypes() {
    RegisterAudioAssetKind();
    RegisterType<AudioSource>();
    RegisterType<AudioListener>();
}

}  // namespace engine
