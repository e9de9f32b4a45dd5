// Where mixed sound goes. A backend is opened (which fixes the sample rate), then started with
// the mixing core it pulls from.
//
//   SDL device   a real sound card; its own thread calls MixerCore::Render.
//   silent       no device: Pump renders the frame's worth of audio and drops it, so voices
//                still end on time and the game behaves as with sound.
//   offline      for tests: Render(n) makes n frames now, on the calling thread; Pump renders
//                the frame's worth into a capture buffer when capturing.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class MixerCore;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // False (and `error`) when there is no device.
    virtual bool Open(std::string& error) = 0;
    virtual int sampleRate() const = 0;
    virtual void Start(MixerCore* core) = 0;
    // Stops pulling from the core (waits for a running device callback to return).
    virtual void Stop() = 0;
    // Called once a frame on the main thread with the frame's real duration.
    virtual void Pump(double /*seconds*/) {}
};

// Renders on the main thread, driven by Pump or Render.
class OfflineAudioBackend : public AudioBackend {
public:
    explicit OfflineAudioBackend(int sampleRate = 48000, bool captureOnPump = true);
    const char* name() const override { return "offline"; }
    bool Open(std::string&) override { return true; }
    int sampleRate() const override { return _sampleRate; }
    void Start(MixerCore* core) override { _core = core; }
    void Stop() override { _core = nullptr; }
    void Pump(double seconds) override;

    // Renders `frames` stereo frames now; interleaved left, right.
    std::vector<float> Render(int frames);
    // Everything Pump rendered while capturing.
    const std::vector<float>& captured() const { return _captured; }
    void ClearCaptured() { _captured.clear(); }
    void SetCapture(bool capture) { _capture = capture; }

private:
    int _sampleRate;
    bool _capture;
    MixerCore* _core = nullptr;
    double _pending = 0;  // frames owed by Pump, with the fraction carried over
    std::vector<float> _captured;
    std::vector<float> _scratch;
};

class SilentAudioBackend : public OfflineAudioBackend {
public:
    explicit SilentAudioBackend(int sampleRate = 48000) : OfflineAudioBackend(sampleRate, false) {}
    const char* name() const override { return "silent"; }
};

std::unique_ptr<AudioBackend> CreateSdlAudioBackend();

}  // namespace engine
