// Made-up clips and level measurement for the mixer tests.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace test {

inline std::shared_ptr<const engine::AudioClip> Sine(float seconds, float amplitude = 1.f,
                                                     int rate = 48000, float hz = 441.f) {
    std::vector<float> s(size_t(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2.f * 3.14159265f * hz * float(i) / float(rate));
    return std::make_shared<const engine::AudioClip>("sine", 1, rate, std::move(s));
}

// Constant 1.0: levels read directly as gains.
inline std::shared_ptr<const engine::AudioClip> Dc(float seconds, int rate = 48000) {
    return std::make_shared<const engine::AudioClip>(
        "dc", 1, rate, std::vector<float>(size_t(seconds * rate), 1.f));
}

// RMS of one channel (0 left, 1 right) of interleaved stereo frames [from, to).
inline double Rms(const std::vector<float>& stereo, int channel, size_t from = 0,
                  size_t to = size_t(-1)) {
    size_t frames = stereo.size() / 2;
    to = std::min(to, frames);
    if (to <= from) return 0;
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(stereo[2 * i + channel]) * stereo[2 * i + channel];
    return std::sqrt(sum / double(to - from));
}

inline double Db(double linear) { return linear <= 0 ? -200.0 : 20.0 * std::log10(linear); }

}  // namespace test
