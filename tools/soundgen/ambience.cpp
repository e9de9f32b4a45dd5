// "SeaAmbiance": 32 s of sea, looping: a surf bed, waves rolling in and washing out, a soft
// wind, and distant gulls. Continuous beds are made longer than the loop and cross-faded over
// the seam; waves and gulls are written into a wrapping buffer.
#include "sounds.h"
#include "synth.h"

namespace soundgen {

namespace {

constexpr double R = 22050;
constexpr double kLength = 32;
constexpr double kOverlap = 3;

// Folds the part past the loop's end back over its start with an equal-power cross-fade.
void FoldInto(Buffer& loop, const std::vector<double>& bed, double gain) {
    size_t n = loop.size(), x = size_t(kOverlap * R);
    for (size_t i = 0; i < n; ++i) {
        double v = bed[i];
        if (i < x) {
            double k = double(i) / double(x) * kPi / 2;
            v = bed[i] * std::sin(k) + bed[n + i] * std::cos(k);
        }
        loop.s[i] += v * gain;
    }
}

std::vector<double> SurfBed() {
    PinkNoise pink(71);
    Biquad lp;
    lp.Set(Biquad::LowPass, 420, 0.6, R);
    std::vector<double> s(size_t((kLength + kOverlap) * R));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / R;
        double swell = 0.7 + 0.2 * std::sin(2 * kPi * t / 8.0) + 0.1 * std::sin(2 * kPi * t / 3.1);
        s[i] = lp.Process(pink.Next()) * swell;
    }
    return s;
}

std::vector<double> Wind() {
    PinkNoise pink(72);
    Biquad bp;
    std::vector<double> s(size_t((kLength + kOverlap) * R));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / R;
        double centre =
            750 + 220 * std::sin(2 * kPi * 0.05 * t) + 120 * std::sin(2 * kPi * 0.13 * t + 1);
        if (i % 32 == 0) bp.Set(Biquad::BandPass, centre, 0.9, R);
        double gust =
            0.6 + 0.25 * std::sin(2 * kPi * 0.07 * t + 2) + 0.15 * std::sin(2 * kPi * 0.19 * t);
        s[i] = bp.Process(pink.Next()) * gust;
    }
    return s;
}

std::vector<double> Wave(double seconds, double brightness, uint64_t seed) {
    PinkNoise pink(seed);
    Biquad lp;
    std::vector<double> s(size_t(seconds * R));
    double crest = seconds * 0.3;
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / R;
        double rise = std::min(t / crest, 1.0);
        double env = t < crest ? std::pow(rise, 2.0) * (0.5 - 0.5 * std::cos(kPi * rise)) * 2
                               : std::exp(-(t - crest) / (seconds * 0.25));
        env = std::min(env, 1.0);
        double cutoff = 250 + brightness * 2200 * env;
        if (i % 32 == 0) lp.Set(Biquad::LowPass, cutoff, 0.7, R);
        s[i] = lp.Process(pink.Next()) * env;
    }
    FadeEdges(s, R, 0.01, 0.5);
    return s;
}

std::vector<double> GullCry(double pitch, Noise& noise) {
    Osc o;
    Biquad bp;
    bp.Set(Biquad::BandPass, 2000 * pitch, 1.2, R);
    double len = noise.Range(0.28, 0.4);
    std::vector<double> s(size_t(len * R));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / R;
        double contour = t < 0.06 ? 1500 + 600 * (t / 0.06)
                                  : 2100 - 800 * std::min((t - 0.06) / (len - 0.06), 1.0);
        double f = contour * pitch * (1 + 0.01 * std::sin(2 * kPi * 28 * t));
        double x = bp.Process(o.Pulse(f, R, 0.3));
        s[i] = x * SmoothGate(t, 0.02, len * 0.35, len * 0.65 - 0.02);
    }
    return s;
}

}  // namespace

Sound MakeAmbience() {
    Buffer loop(R, kLength, true);
    FoldInto(loop, SurfBed(), 0.55);
    FoldInto(loop, Wind(), 0.12);

    // Waves at uneven times through the loop, each its own length and brightness.
    Noise noise(73);
    double at = 0.5;
    uint64_t seed = 100;
    while (at < kLength) {
        double len = noise.Range(5.0, 7.5);
        loop.Mix(Wave(len, noise.Range(0.5, 1.0), seed++), at, noise.Range(0.35, 0.55));
        at += noise.Range(4.2, 6.4);
    }

    // Gulls: a few calls of two or three cries, far off.
    Buffer gulls(R, kLength, true);
    for (double call : {3.5, 14.0, 24.5}) {
        double pitch = noise.Range(0.9, 1.1);
        int cries = 2 + int(noise.Uniform() * 2);
        double t = call;
        for (int c = 0; c < cries; ++c) {
            gulls.Mix(GullCry(pitch * noise.Range(0.97, 1.03), noise), t, noise.Range(0.6, 1.0));
            t += noise.Range(0.35, 0.55);
        }
    }
    AddLoopReverb(gulls, 0.7, 0.3, 0.6);
    for (size_t i = 0; i < loop.size(); ++i) loop.s[i] += gulls.s[i] * 0.08;

    RemoveDc(loop.s, R, true);
    Normalise(loop.s, -3.0);
    return {"SeaAmbiance", int(R), std::move(loop.s), true};
}

}  // namespace soundgen
