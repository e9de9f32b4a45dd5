// The sound card, through SDL2's audio device (float stereo, its own callback thread).
#include <SDL.h>

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer_core.h"

namespace engine {

namespace {

// Opens a device, then lets SDL's audio thread pull sound by calling Render on the core passed to
// Start. Open has to succeed before Start; the destructor closes whatever was opened.
class SdlAudioBackend : public AudioBackend {
public:
    ~SdlAudioBackend() override { Close(); }
    const char* name() const override { return "SDL"; }

    bool Open(std::string& error) override {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        _subsystem = true;
        SDL_AudioSpec want{}, have{};
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioBackend::Callback;
        want.userdata = this;
        // Only the rate may differ from the request; SDL converts format and channel count, so
        // Callback can count on float stereo. The rate granted is what sampleRate() reports
        // afterwards.
        _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (_device == 0) {
            // Read before Close, whose SDL calls could replace the message.
            error = SDL_GetError();
            Close();
            return false;
        }
        _sampleRate = have.freq;
        return true;
    }
    int sampleRate() const override { return _sampleRate; }
    void Start(MixerCore* core) override {
        // Set before the device runs, and changed afterwards only with the device locked.
        SDL_LockAudioDevice(_device);
        _core = core;
        SDL_UnlockAudioDevice(_device);
        SDL_PauseAudioDevice(_device, 0);
    }
    void Stop() override {
        if (!_device) return;
        SDL_PauseAudioDevice(_device, 1);
        // The lock waits out a running callback, so once Stop returns the device no longer uses
        // the core.
        SDL_LockAudioDevice(_device);
        _core = nullptr;
        SDL_UnlockAudioDevice(_device);
    }

private:
    static void Callback(void* userdata, Uint8* stream, int len) {
        auto* self = static_cast<SdlAudioBackend*>(userdata);
        // A stereo float frame takes eight bytes: 8192 bytes are 1024 frames.
        int frames = len / int(2 * sizeof(float));
        if (self->_core)
            self->_core->Render(reinterpret_cast<float*>(stream), frames);
        else
            SDL_memset(stream, 0, size_t(len));
    }
    // Clears what it releases, so it can run after a failed Open and again from the destructor.
    void Close() {
        if (_device) SDL_CloseAudioDevice(_device);
        _device = 0;
        if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystem = false;
    }

    SDL_AudioDeviceID _device = 0;
    bool _subsystem = false;
    int _sampleRate = 48000;
    MixerCore* _core = nullptr;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateSdlAudioBackend() {
    return std::make_unique<SdlAudioBackend>();
}

}  // namespace engine
