/*
 * Turns notes into samples and finished samples into a WAV file. Pluck and the filters and
 * envelopes produce single notes as plain vectors, which callers mix into a Buffer; the level,
 * offset, fade and reverb functions then rework samples in place, and WriteWav quantises them
 * last. Biquad and Reverb carry state from one sample to the next, so a signal must go through
 * them in order, with a separate object for each independent signal. Noise is passed by reference
 * and advances with every draw, so the order of calls shapes the result.
 */
#include "synth.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace soundgen {

// Only the coefficients change and the filter's history stays, so it can be retuned in mid-sound.
// The frequency is held between 10 Hz and 0.45 of the rate, 9922 Hz at 22050, to stay below half
// the rate; q must not be zero.
void Biquad::Set(Type type, double freq, double q, double rate) {
    freq = std::clamp(freq, 10.0, rate * 0.45);
    double w = 2 * kPi * freq / rate;
    double cw = std::cos(w), sw = std::sin(w);
    double alpha = sw / (2 * q);
    double a0 = 1 + alpha;
    switch (type) {
        case LowPass:
            b0 = (1 - cw) / 2;
            b1 = 1 - cw;
            b2 = (1 - cw) / 2;
            break;
        case HighPass:
            b0 = (1 + cw) / 2;
            b1 = -(1 + cw);
            b2 = (1 + cw) / 2;
            break;
        case BandPass:  // constant 0 dB peak gain
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    a1 = -2 * cw;
    a2 = 1 - alpha;
    // Dividing by a0 here lets Process leave that term out.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 /= a0;
    a2 /= a0;
}

// Takes a phase t in [0, 1) and its step dt, and is non-zero only within one step of the wrap. At
// t = 0 it gives -1, which lifts a sawtooth from -1 to 0, the middle of its jump. dt should stay
// below 0.5 so the two zones don't overlap.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Each stage subtracts its length from t before the next test. A zero attack or release is skipped
// by its comparison, so nothing divides by zero.
double SmoothGate(double t, double attack, double hold, double release) {
    if (t < 0) return 0;
    if (t < attack) return 0.5 - 0.5 * std::cos(kPi * t / attack);
    t -= attack;
    if (t < hold) return 1;
    t -= hold;
    if (t < release) return 0.5 + 0.5 * std::cos(kPi * t / release);
    return 0;
}

std::vector<double> Pluck(double freq, double seconds, double rate, double brightness, double decay,
                          Noise& noise) {
    size_t n = size_t(seconds * rate);
    double period = rate / freq;
    // The whole part of the period becomes the line length and the allpass supplies the rest: 440
    // Hz at 22050 needs 50.11 samples, so 50 cells and a coefficient near 0.80. Without it high
    // notes would be audibly out of tune.
    size_t len = std::max<size_t>(2, size_t(period));
    double frac = period - double(len);  // fractional delay by a first-order allpass
    double apCoef = (1 - frac) / (1 + frac);
    std::vector<double> line(len);
    // A soft, slightly low-passed excitation sounds like a finger, not a pick.
    double lp = 0;
    for (auto& v : line) {
        lp += brightness * (noise.White() - lp);
        v = lp;
    }
    std::vector<double> out(n);
    size_t i = 0;
    double prev = 0, apX = 0, apY = 0;
    // Per-period loss so the note fades over `decay` seconds.
    double loss = std::pow(0.001, 1.0 / (decay * freq));
    for (size_t k = 0; k < n; ++k) {
        double cur = line[i];
        double avg = 0.5 * (cur + prev);
        prev = cur;
        double y = apCoef * avg + apX - apCoef * apY;
        apX = avg;
        apY = y;
        line[i] = y * loss;
        out[k] = cur;
        i = (i + 1) % len;
    }
    return out;
}

// The feedback stays below 1 for a roomSize up to 1, which gives 0.98; at 1 or more the tail would
// not die away.
Reverb::Reverb(double rate, double roomSize, double damping)
    : _feedback(0.7 + 0.28 * roomSize), _damp(damping) {
    const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const int allpasses[] = {556, 441, 341, 225};
    double scale = rate / 44100.0;
    // Delay lengths are for 44100 Hz and scale with the rate, so 1116 becomes 559 cells at 22050.
    // The extra cell keeps a buffer from being empty.
    for (int c : combs) _combs.push_back({std::vector<double>(size_t(c * scale) + 1), 0, 0});
    for (int a : allpasses) _allpasses.push_back({std::vector<double>(size_t(a * scale) + 1), 0});
}

double Reverb::Process(double x) {
    double out = 0;
    x *= 0.015;
    // The combs run side by side on the same input and their outputs add up. Each low-passes its
    // own feedback, so a higher damping makes the echoes duller.
    for (auto& c : _combs) {
        double y = c.buf[c.i];
        c.store = y * (1 - _damp) + c.store * _damp;
        c.buf[c.i] = x + c.store * _feedback;
        c.i = (c.i + 1) % c.buf.size();
        out += y;
    }
    // The allpasses run one after another, each smearing the echoes further; the old cell must be
    // read before it is overwritten.
    for (auto& a : _allpasses) {
        double b = a.buf[a.i];
        a.buf[a.i] = out + b * 0.5;
        a.i = (a.i + 1) % a.buf.size();
        out = b - out;
    }
    return out;
}

double Peak(const std::vector<double>& s) {
    double p = 0;
    for (double v : s) p = std::max(p, std::fabs(v));
    return p;
}

double Rms(const std::vector<double>& s) {
    double sum = 0;
    for (double v : s) sum += v * v;
    return s.empty() ? 0 : std::sqrt(sum / double(s.size()));
}

void Normalise(std::vector<double>& s, double peakDb) {
    double p = Peak(s);
    // Silence has no peak to scale by and is left alone.
    if (p <= 0) return;
    double g = std::pow(10.0, peakDb / 20) / p;
    for (double& v : s) v *= g;
}

void SoftLimit(std::vector<double>& s, double threshold) {
    for (double& v : s) {
        double a = std::fabs(v);
        if (a > threshold) {
            // The excess is squeezed into the room left below 1, starting at slope 1 so there is
            // no kink: with a threshold of 0.85, 1.0 becomes about 0.964. The threshold must be
            // below 1.
            double over = (a - threshold) / (1 - threshold);
            a = threshold + (1 - threshold) * std::tanh(over);
            v = v < 0 ? -a : a;
        }
    }
}

void RemoveDc(std::vector<double>& s, double rate, bool loop) {
    if (s.empty()) return;
    // Subtracting one constant leaves the seam as it was, while a filter starting from rest would
    // treat the two ends differently.
    if (loop) {
        double mean = 0;
        for (double v : s) mean += v;
        mean /= double(s.size());
        for (double& v : s) v -= mean;
        return;
    }
    double r = std::exp(-2 * kPi * 10 / rate), x1 = 0, y1 = 0;
    for (double& v : s) {
        double y = v - x1 + r * y1;
        x1 = v;
        y1 = y;
        v = y;
    }
}

void FadeEdges(std::vector<double>& s, double rate, double inSeconds, double outSeconds) {
    // Fades are capped at the sound's length, and a fade of zero samples skips its loop and the
    // division in it.
    size_t in = std::min(s.size(), size_t(inSeconds * rate));
    size_t out = std::min(s.size(), size_t(outSeconds * rate));
    for (size_t i = 0; i < in; ++i) s[i] *= double(i) / double(in);
    for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= double(i) / double(out);
}

void AddLoopReverb(Buffer& b, double roomSize, double damping, double wet) {
    Reverb r(b.rate, roomSize, damping);
    // The same reverb object serves both passes, so the second one begins with the end of the loop
    // still ringing.
    for (double v : b.s) r.Process(v);  // first time round: fill the tail
    std::vector<double> tail(b.size());
    for (size_t i = 0; i < b.size(); ++i) tail[i] = r.Process(b.s[i]);
    for (size_t i = 0; i < b.size(); ++i) b.s[i] += wet * tail[i];
}

double NoteHz(const std::string& name) {
    // Indexed by capital letter from A, giving semitones above C because octaves turn over at C.
    // "A4" becomes 5 * 12 + 9 = 69 and "Bb3" 4 * 12 + 10 = 58.
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int n = semis[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        n++, i++;
    else if (name[i] == 'b')
        n--, i++;
    int octave = std::stoi(name.substr(i));
    int midi = (octave + 1) * 12 + n;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool WriteWav(const std::string& path, const std::vector<double>& s, int rate) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = uint32_t(s.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size counts all that follows its own field: 36 bytes of headers plus the samples.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    // Triangular dither from a fixed seed keeps quiet tails smooth and the output repeatable.
    Noise dither(12345);
    for (double v : s) {
        double d = (dither.Uniform() - dither.Uniform());
        long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0 + d);
        // Dither can push a full-scale sample to 32768, which would wrap to a negative value in 16
        // bits, so it is clamped again after rounding.
        q = std::clamp(q, -32768L, 32767L);
        u16(uint16_t(int16_t(q)));
    }
    return bool(f);
}

}  // namespace soundgen
