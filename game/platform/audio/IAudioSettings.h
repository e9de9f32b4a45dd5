// The stored volume settings as the audio service needs them: the player's settings record
// (soundtrack and effects volume, 0 or 1 in practice) behind a small interface, so the service
// does not depend on how save records are kept.
#pragma once

namespace varnholt {

class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;
    virtual float soundtrackVolume() const = 0;
    virtual float sfxVolume() const = 0;
    // Volume 0 when muting, 1 otherwise.
    virtual void SetSoundtrackMuted(bool muted) = 0;
    virtual void SetSfxMuted(bool muted) = 0;
    // Marks the record for the next save.
    virtual void MarkForSave() = 0;
};

// Settings held in memory with the record's defaults (both volumes 1); used until the save
// record is connected, and by tests.
class AudioSettingsValues : public IAudioSettings {
public:
    float soundtrackVolume() const override { return _soundtrackVolume; }
    float sfxVolume() const override { return _sfxVolume; }
    void SetSoundtrackMuted(bool muted) override { _soundtrackVolume = muted ? 0.f : 1.f; }
    void SetSfxMuted(bool muted) override { _sfxVolume = muted ? 0.f : 1.f; }
    void MarkForSave() override { ++_markCount; }

    void SetSoundtrackVolume(float v) { _soundtrackVolume = v; }
    void SetSfxVolume(float v) { _sfxVolume = v; }
    int markCount() const { return _markCount; }

private:
    float _soundtrackVolume = 1.f;
    float _sfxVolume = 1.f;
    int _markCount = 0;
};

}  // namespace varnholt
