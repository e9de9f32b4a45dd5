// Building blocks of the sound generator: a deterministic noise source, oscillators,
// envelopes, filters, a plucked string, a small reverb, and a mono buffer with loop-aware
// mixing. Everything is plain doubles; nothing depends on the clock or the machine.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr double kPi = 3.14159265358979323846;

// xorshift64*: the same numbers on every machine.
class Noise {
public:
    explicit Noise(uint64_t seed) : _s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t Next() {
        _s ^= _s >> 12;
        _s ^= _s << 25;
        _s ^= _s >> 27;
        return _s * 0x2545F4914F6CDD1Dull;
    }
    double Uniform() { return double(Next() >> 11) / double(1ull << 53); }  // [0, 1)
    double White() { return Uniform() * 2 - 1; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    uint64_t _s;
};

// Pink-ish noise (Paul Kellet's economical filter).
class PinkNoise {
public:
    explicit PinkNoise(uint64_t seed) : _n(seed) {}
    double Next() {
        double w = _n.White();
        b0 = 0.99765 * b0 + w * 0.0990460;
        b1 = 0.96300 * b1 + w * 0.2965164;
        b2 = 0.57000 * b2 + w * 1.0526913;
        return (b0 + b1 + b2 + w * 0.1848) * 0.2;
    }

private:
    Noise _n;
    double b0 = 0, b1 = 0, b2 = 0;
};

// RBJ biquad; coefficients may change every sample.
class Biquad {
public:
    enum Type { LowPass, HighPass, BandPass };
    void Set(Type type, double freq, double q, double rate);
    double Process(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class OnePole {
public:
    void SetLowPass(double freq, double rate) { a = 1 - std::exp(-2 * kPi * freq / rate); }
    double Process(double x) { return y += a * (x - y); }

private:
    double a = 1, y = 0;
};

// Band-limited sawtooth and pulse (polyBLEP).
double PolyBlep(double t, double dt);
class Osc {
public:
    double phase = 0;
    double Sine(double freq, double rate) {
        return Advance(freq, rate, [](double p, double) { return std::sin(2 * kPi * p); });
    }
    double Saw(double freq, double rate) {
        return Advance(freq, rate, [](double p, double dt) { return 2 * p - 1 - PolyBlep(p, dt); });
    }
    double Pulse(double freq, double rate, double width) {
        return Advance(freq, rate, [width](double p, double dt) {
            double v = p < width ? 1.0 : -1.0;
            v += PolyBlep(p, dt);
            double q = p - width;
            if (q < 0) q += 1;
            v -= PolyBlep(q, dt);
            return v - (2 * width - 1);  // centred: no DC whatever the width
        });
    }
    double Triangle(double freq, double rate) {
        return Advance(freq, rate, [](double p, double) { return 1 - 4 * std::fabs(p - 0.5); });
    }

private:
    template <class F>
    double Advance(double freq, double rate, F f) {
        double dt = freq / rate;
        double v = f(phase, dt);
        phase += dt;
        phase -= std::floor(phase);
        return v;
    }
};

// Attack, then exponential decay to silence (t in seconds).
inline double AttackDecay(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}
// Attack, hold at 1, release, with smooth (raised cosine) edges.
double SmoothGate(double t, double attack, double hold, double release);

// Karplus–Strong plucked string: `seconds` of one note.
std::vector<double> Pluck(double freq, double seconds, double rate, double brightness, double decay,
                          Noise& noise);

// Freeverb-style reverb (mono), wet only.
class Reverb {
public:
    Reverb(double rate, double roomSize, double damping);
    double Process(double x);

private:
    struct Comb {
        std::vector<double> buf;
        size_t i = 0;
        double store = 0;
    };
    struct Allpass {
        std::vector<double> buf;
        size_t i = 0;
    };
    std::vector<Comb> _combs;
    std::vector<Allpass> _allpasses;
    double _feedback, _damp;
};

// A mono sound being built. Loop buffers wrap: what is written past the end lands at the start,
// so tails ring across the seam.
struct Buffer {
    double rate;
    std::vector<double> s;
    bool loop = false;

    Buffer(double sampleRate, double seconds, bool looping)
        : rate(sampleRate), s(size_t(std::llround(seconds * sampleRate)), 0.0), loop(looping) {}
    size_t size() const { return s.size(); }
    void Add(long long index, double v) {
        long long n = (long long)s.size();
        if (loop) {
            index %= n;
            if (index < 0) index += n;
        } else if (index < 0 || index >= n) {
            return;
        }
        s[size_t(index)] += v;
    }
    void Mix(const std::vector<double>& src, double atSeconds, double gain) {
        long long start = std::llround(atSeconds * rate);
        for (size_t i = 0; i < src.size(); ++i) Add(start + (long long)i, src[i] * gain);
    }
};

double Peak(const std::vector<double>& s);
double Rms(const std::vector<double>& s);
// Scales to the given peak in dBFS.
void Normalise(std::vector<double>& s, double peakDb);
// Gentle saturation above `threshold` so peaks round off instead of clipping.
void SoftLimit(std::vector<double>& s, double threshold);
// Removes any constant offset: a loop loses its mean, a one-shot goes through a 10 Hz high-pass.
void RemoveDc(std::vector<double>& s, double rate, bool loop);
// Short fades so one-shots start and end at zero.
void FadeEdges(std::vector<double>& s, double rate, double inSeconds, double outSeconds);
// Runs a reverb over a loop twice around, so the result is seamless, and mixes it in.
void AddLoopReverb(Buffer& b, double roomSize, double damping, double wet);

// Note names ("A4", "F#5", "Bb3") to hertz (A4 = 440).
double NoteHz(const std::string& name);

// 16-bit PCM mono WAV; false when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<double>& s, int rate);

}  // namespace soundgen
