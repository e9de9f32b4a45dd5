/*
 * Renders mixer output on the caller's thread, either a requested number of frames or as many as
 * the elapsed time is worth.
 */
#include "engine/audio/audio_backend.h"

#include <cmath>

#include "engine/audio/mixer_core.h"

namespace engine {

OfflineAudioBackend::OfflineAudioBackend(int sampleRate, bool captureOnPump)
    : _sampleRate(sampleRate), _capture(captureOnPump) {}

std::vector<float> OfflineAudioBackend::Render(int frames) {
    // Starts as silence, which is what the caller gets when no core is attached.
    std::vector<float> out(2 * size_t(std::max(frames, 0)), 0.f);
    if (_core && frames > 0) _core->Render(out.data(), frames);
    return out;
}

void OfflineAudioBackend::Pump(double seconds) {
    if (!_core || seconds <= 0) return;
    // At 48000 Hz, 0.0101 s owes 484.8 frames: 484 are rendered now and 0.8 waits for the next
    // call.
    _pending += seconds * _sampleRate;
    int frames = int(std::floor(_pending));
    if (frames <= 0) return;
    _pending -= frames;
    _scratch.resize(2 * size_t(frames));
    _core->Render(_scratch.data(), frames);
    if (_capture) _captured.insert(_captured.end(), _scratch.begin(), _scratch.end());
}

}  // namespace engine
