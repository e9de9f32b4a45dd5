/*
 * Decodes WAV and Ogg Vorbis bytes into interleaved float samples and shares the resulting clips
 * by path. The two decoders work on memory alone and report failure through their error string.
 * LoadFile sits on top: it looks in the cache, reads the file, picks a decoder from the leading
 * bytes, logs failures and remembers the clip weakly.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/assets/content_file.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Weak pointers let a clip die with its last holder. There is no lock, so callers must stay on one
// thread.
std::map<std::string, std::weak_ptr<const AudioClip>>& Cache() {
    static std::map<std::string, std::weak_ptr<const AudioClip>> cache;
    return cache;
}

// Assembles little-endian values byte by byte, so neither alignment nor the host's byte order
// matters. The top byte is widened first because shifting it as an int could reach the sign bit.
uint32_t ReadU32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t ReadU16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

std::string BaseName(const std::string& path) {
    // The directory goes first, so a dot in a folder name is not taken for the suffix:
    // "ui.v2/click.soft.ogg" gives "click.soft".
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.find_last_of('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

}  // namespace

// The frame count must be taken before the samples are moved away. Members initialise in
// declaration order, so _frames has to stay declared ahead of _data.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)),
      _channels(channels),
      _sampleRate(sampleRate),
      _frames(channels > 0 ? int64_t(samples.size()) / channels : 0),
      _data(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::DecodeWav(std::string name,
                                                      std::span<const uint8_t> bytes,
                                                      std::string& error) {
    const uint8_t* p = bytes.data();
    size_t size = bytes.size();
    if (size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t at = 12;
    // Walks the chunks in whatever order they come and skips unknown ones. Each needs its 8-byte
    // header in range, so body never passes the end.
    while (at + 8 <= size) {
        uint32_t chunkSize = ReadU32(p + at + 4);
        size_t body = at + 8;
        size_t available = size - body;
        if (std::memcmp(p + at, "fmt ", 4) == 0) {
            if (chunkSize < 16 || available < 16) {
                error = "short fmt chunk";
                return nullptr;
            }
            format = ReadU16(p + body);
            channels = ReadU16(p + body + 2);
            // A rate too big for int turns negative here and is refused by the range check below.
            rate = int(ReadU32(p + body + 4));
            bits = ReadU16(p + body + 14);
            // WAVE_FORMAT_EXTENSIBLE: the real format is the first two bytes of the sub-format.
            if (format == 0xFFFE && chunkSize >= 40 && available >= 26)
                format = ReadU16(p + body + 24);
        } else if (std::memcmp(p + at, "data", 4) == 0) {
            data = p + body;
            // A declared size beyond the end of the file is cut to the bytes present, so a
            // truncated recording still plays as far as it goes.
            dataSize = std::min<size_t>(chunkSize, available);
        }
        if (chunkSize > available) break;
        // RIFF pads chunks to an even length: a 5-byte body is followed by one filler byte, so the
        // next header is 6 bytes on.
        at = body + chunkSize + (chunkSize & 1);
    }
    if (format == 0) {
        error = "no fmt chunk";
        return nullptr;
    }
    if (!data) {
        error = "no data chunk";
        return nullptr;
    }
    if (channels < 1 || channels > 2) {
        error = "unsupported channel count " + std::to_string(channels);
        return nullptr;
    }
    if (rate < 1000 || rate > 384000) {
        error = "unsupported sample rate " + std::to_string(rate);
        return nullptr;
    }
    bool isFloat = format == 3 && bits == 32;
    bool isPcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!isFloat && !isPcm) {
        error = "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits);
        return nullptr;
    }
    size_t bytesPerSample = size_t(bits / 8);
    // Leaves out incomplete samples, then incomplete frames: 10 bytes of 16-bit stereo make 5
    // samples, of which 4 are kept.
    size_t count = dataSize / bytesPerSample;
    count -= count % size_t(channels);
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * bytesPerSample;
        float v = 0;
        if (isFloat) {
            uint32_t u = ReadU32(s);
            std::memcpy(&v, &u, 4);
            // A NaN or infinity would spoil every sum it enters, so it becomes silence.
            if (!std::isfinite(v)) v = 0;
        } else if (bits == 8) {
            // 8-bit WAV is unsigned around 128: 0 maps to -1 and 255 to about 0.992.
            v = (float(s[0]) - 128.f) / 128.f;
        } else if (bits == 16) {
            v = float(int16_t(ReadU16(s))) / 32768.f;
        } else if (bits == 24) {
            // The three bytes fill the top of the word so that the shift down carries the sign: FF
            // FF FF becomes -256, then -1.
            int32_t x = int32_t(uint32_t(s[0]) << 8 | uint32_t(s[1]) << 16 | uint32_t(s[2]) << 24);
            v = float(x >> 8) / 8388608.f;
        } else {
            v = float(double(int32_t(ReadU32(s))) / 2147483648.0);
        }
        samples[i] = v;
    }
    return std::make_shared<const AudioClip>(std::move(name), channels, rate, std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::DecodeOgg(std::string name,
                                                      std::span<const uint8_t> bytes,
                                                      std::string& error) {
    // The decoder takes the length as an int.
    if (bytes.size() > size_t(INT32_MAX)) {
        error = "file too large";
        return nullptr;
    }
    int vorbisError = 0;
    stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &vorbisError, nullptr);
    if (!v) {
        error = "not an Ogg Vorbis stream (decoder error " + std::to_string(vorbisError) + ")";
        return nullptr;
    }
    stb_vorbis_info info = stb_vorbis_get_info(v);
    int outChannels = info.channels >= 2 ? 2 : 1;
    std::vector<float> samples;
    unsigned int expected = stb_vorbis_stream_length_in_samples(v);
    // The stated length only sizes the reservation; zero or a huge figure is ignored, and the loop
    // below finds the real length.
    if (expected > 0 && expected < (1u << 28)) samples.reserve(size_t(expected) * outChannels);
    float buffer[4096];
    for (;;) {
        // 4096 counts floats while the result counts frames, so a stereo call yields at most 2048
        // frames.
        int frames = stb_vorbis_get_samples_float_interleaved(v, outChannels, buffer, 4096);
        if (frames <= 0) break;
        samples.insert(samples.end(), buffer, buffer + frames * outChannels);
    }
    // Closed before the checks so that both exits release the decoder; info is a copy and stays
    // usable.
    stb_vorbis_close(v);
    if (info.sample_rate < 1000 || samples.empty()) {
        error = "empty or unsupported Ogg Vorbis stream";
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), outChannels, int(info.sample_rate),
                                             std::move(samples));
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) {
        if (auto clip = it->second.lock()) return clip;
        // The clip has died since it was cached, so it is decoded afresh.
        cache.erase(it);
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadContentFile("", path, bytes, error)) {
        Log::Error("audio: cannot open " + error);
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip;
    // The content decides here, not the file suffix.
    bool ogg = bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
    if (ogg)
        clip = DecodeOgg(BaseName(path), bytes, error);
    else
        clip = DecodeWav(BaseName(path), bytes, error);
    if (!clip) {
        Log::Error("audio: cannot decode '" + path + "': " + error);
        return nullptr;
    }
    // Only successes are stored, so a failed path is read again, and logged again if it still
    // fails, on the next call.
    cache[path] = clip;
    return clip;
}

size_t AudioClip::cachedCount() {
    size_t n = 0;
    // Entries of dead clips stay in the map until their path is loaded again, so they are skipped
    // here.
    for (auto& [path, weak] : Cache()) n += weak.expired() ? 0 : 1;
    return n;
}

}  // namespace engine
