// A decoded sound: 32-bit float samples, mono or stereo interleaved, at the file's own rate.
//
// Clips are immutable once made and shared through std::shared_ptr: the reference count is the
// shared pointer's. LoadFile decodes each path once; while any holder keeps the clip alive, the
// next load of the same path returns the same clip. Loading happens on the main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _sampleRate; }
    // Frames (one sample per channel).
    int64_t samples() const { return _frames; }
    float length() const { return _sampleRate > 0 ? float(double(_frames) / _sampleRate) : 0.f; }
    const float* data() const { return _data.data(); }

    // Decodes a WAV (PCM 8/16/24/32-bit or 32-bit float) or Ogg Vorbis file, cached by path.
    // A missing or bad file logs one error and gives nullptr.
    static std::shared_ptr<const AudioClip> LoadFile(const std::string& path);
    // Decoders of a whole file already in memory; nullptr and `error` set when it is not one.
    static std::shared_ptr<const AudioClip> DecodeWav(std::string name,
                                                      std::span<const uint8_t> bytes,
                                                      std::string& error);
    static std::shared_ptr<const AudioClip> DecodeOgg(std::string name,
                                                      std::span<const uint8_t> bytes,
                                                      std::string& error);
    // Clips alive in the path cache (for tests of sharing).
    static size_t cachedCount();

private:
    std::string _name;
    int _channels;
    int _sampleRate;
    int64_t _frames;
    std::vector<float> _data;
};

}  // namespace engine
