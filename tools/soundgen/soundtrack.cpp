// "WorldSoundtrack": a cheerful jig-time shanty in G major, 6/8 at 96 dotted crotchets a
// minute, 48 bars = exactly 60 s, looping: intro, A, A', B, B', A'' (with the whistle an
// octave up), outro ending on D so it falls back into the intro's G.
// Accordion and tin whistle on the tune, a strummed guitar, a plucked bass, bodhrán and shaker.
#include <cassert>
#include <sstream>

#include "sounds.h"
#include "synth.h"

namespace soundgen {

namespace {

// Held as a double so that sample times and filter frequencies divide without integer truncation;
// MakeSoundtrack casts it back to int for the finished sound.
constexpr double R = 22050;
// Two dotted crotchets at 96 a minute last 2 × 0.625 s, so a bar is 1.25 s and an eighth about
// 0.208 s.
constexpr double kBar = 1.25;
constexpr double kEighth = kBar / 6;
constexpr int kBars = 48;

struct Chord {
    const char* name;
    std::vector<const char*> guitar;
    const char* root;
    const char* fifth;
};

// Names are compared by content against a table built on the first call, and the returned
// reference stays valid afterwards. An unknown name trips the assert; with NDEBUG it falls back to
// G.
const Chord& ChordOf(const std::string& name) {
    static const std::vector<Chord> chords = {
        {"G", {"G3", "B3", "D4", "G4"}, "G2", "D3"},
        {"C", {"G3", "C4", "E4", "G4"}, "C3", "G2"},
        {"D", {"A3", "D4", "F#4", "A4"}, "D3", "A2"},
        {"Em", {"G3", "B3", "E4", "G4"}, "E2", "B2"},
    };
    for (auto& c : chords)
        if (name == c.name) return c;
    assert(false);
    return chords[0];
}

// One chord name per half bar ("C/D" splits a bar).
std::vector<std::string> Harmony() {
    // The bars must add up to kBars: 4 of intro, five parts of 8 and 4 of outro make 48.
    // MakeSoundtrack reads two halves per bar without a bounds check, so a bar dropped here would
    // send it past the end.
    std::vector<std::string> bars = {"G", "C", "D", "D"};
    std::vector<std::string> a = {"G", "G", "C", "D", "G", "Em", "C/D", "G"};
    std::vector<std::string> b = {"Em", "C", "G", "D", "Em", "C", "D", "G"};
    for (auto* part : {&a, &a, &b, &b, &a}) bars.insert(bars.end(), part->begin(), part->end());
    for (auto c : {"G", "C", "G", "D"}) bars.push_back(c);
    std::vector<std::string> halves;
    for (auto& bar : bars) {
        size_t slash = bar.find('/');
        // With no slash, find gives npos and substr(0, npos) is the whole name, so "G" yields G, G
        // while "C/D" yields C, D.
        halves.push_back(bar.substr(0, slash));
        halves.push_back(slash == std::string::npos ? bar : bar.substr(slash + 1));
    }
    return halves;
}

struct Note {
    double hz;             // 0: rest
    double start, length;  // seconds
};

// "D5:1 G5:2 r:1" — note:eighths, starting at bar `bar`.
std::vector<Note> Phrase(const std::string& text, int bar, int octaveShift = 0) {
    std::vector<Note> out;
    std::istringstream in(text);
    std::string token;
    double at = bar * kBar;
    double eighths = 0;
    while (in >> token) {
        size_t colon = token.find(':');
        std::string name = token.substr(0, colon);
        int len = std::stoi(token.substr(colon + 1));
        // A rest keeps 0 Hz but still moves the time on below; each octave of shift doubles the
        // frequency.
        double hz = name == "r" ? 0 : NoteHz(name) * std::pow(2.0, octaveShift);
        out.push_back({hz, at + eighths * kEighth, len * kEighth});
        eighths += len;
    }
    // The text must fill whole bars of six eighths, or the next part would no longer meet the end
    // of this one.
    assert(int(eighths) % 6 == 0);
    return out;
}

// Adjacent literals are joined, so the space ending the first line matters: without it "A4:3G4:1"
// would be one token, read as A4 for 3 eighths, and the G4 would vanish.
const char* kTuneA =
    "G4:1 B4:1 D5:1 G5:2 D5:1  E5:1 D5:1 B4:1 D5:3  E5:2 G5:1 E5:2 C5:1  D5:1 C5:1 B4:1 A4:3 "
    "G4:1 B4:1 D5:1 G5:2 B5:1  A5:1 G5:1 E5:1 G5:3  E5:2 C5:1 D5:1 E5:1 F#5:1  G5:3 r:1 D5:2";
const char* kTuneA2 =
    "G4:1 B4:1 D5:1 G5:2 D5:1  E5:1 D5:1 B4:1 D5:3  E5:2 G5:1 E5:2 C5:1  D5:1 C5:1 B4:1 A4:3 "
    "G4:1 B4:1 D5:1 G5:2 B5:1  A5:1 G5:1 E5:1 G5:3  E5:1 G5:1 E5:1 D5:1 B4:1 A4:1  G4:3 r:3";
const char* kTuneB =
    "B5:2 B5:1 A5:1 G5:1 E5:1  G5:2 E5:1 C5:3  D5:1 G5:1 B5:1 D6:2 B5:1  A5:1 B5:1 A5:1 F#5:3 "
    "B5:2 B5:1 A5:1 G5:1 E5:1  G5:1 A5:1 G5:1 E5:2 C5:1  D5:1 E5:1 F#5:1 A5:2 F#5:1  G5:3 r:3";
const char* kTuneB2 =
    "B5:2 B5:1 A5:1 G5:1 E5:1  G5:2 E5:1 C5:3  D5:1 G5:1 B5:1 D6:2 B5:1  A5:1 B5:1 A5:1 F#5:3 "
    "B5:2 B5:1 A5:1 G5:1 E5:1  G5:1 A5:1 G5:1 E5:2 C5:1  D5:1 E5:1 F#5:1 A5:2 F#5:1  G5:3 D5:1 "
    "E5:1 F#5:1";
const char* kOutro = "B4:3 D5:3  E5:3 G5:3  D5:2 B4:1 G4:3  A4:3 r:3";

std::vector<double> Accordion(double hz, double seconds, Noise& noise) {
    // Each reed needs its own oscillator because the phase lives in it. The two pulses differ by
    // 0.7 % in pitch, so at 440 Hz they beat about three times a second.
    Osc a, b, c;
    Biquad lp;
    lp.Set(Biquad::LowPass, 2300, 0.7, R);
    // A random starting point keeps the bellows tremor of separate notes from moving in step.
    double bellowsPhase = noise.Uniform();
    double len = seconds + 0.08;
    std::vector<double> out(size_t(len * R));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / R;
        // Two reeds a few cents apart give the musette shimmer.
        double x =
            a.Pulse(hz * 0.9965, R, 0.42) + b.Pulse(hz * 1.0035, R, 0.38) + 0.4 * c.Saw(hz * 2, R);
        double bellows = 1 + 0.06 * std::sin(2 * kPi * (4.5 * t + bellowsPhase));
        // Attack 0.02, hold seconds - 0.02 and release 0.08 add up to exactly len, so the buffer
        // ends as the gate closes.
        out[i] = lp.Process(x) * SmoothGate(t, 0.02, seconds - 0.02, 0.08) * bellows * 0.3;
    }
    return out;
}

std::vector<double> Whistle(double hz, double seconds, Noise& noise) {
    Osc o, vib;
    Biquad breath;
    // The breath noise is centred an octave above the note, so it follows the tune instead of
    // hissing at a fixed pitch.
    breath.Set(Biquad::BandPass, hz * 2, 4, R);
    double len = seconds + 0.06;
    std::vector<double> out(size_t(len * R));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / R;
        // Vibrato stays off for 0.15 s, then grows over 0.2 s to 0.6 % of the pitch, so quick
        // eighths stay almost straight and long notes bloom.
        double depth = 0.006 * std::min(std::max(t - 0.15, 0.0) / 0.2, 1.0);
        double f = hz * (1 + depth * std::sin(2 * kPi * 5.5 * t));
        // Read before Sine advances the phase, so the overtone at twice the frequency stays locked
        // to the fundamental.
        double p = o.phase;
        double tone = o.Sine(f, R) + 0.12 * std::sin(4 * kPi * p);
        double air = breath.Process(noise.White()) * 0.25;
        out[i] = (tone + air) * SmoothGate(t, 0.03, seconds - 0.03, 0.06) * 0.5;
    }
    return out;
}

std::vector<double> Drum(double accent, bool tip, Noise& noise) {
    Osc o;
    Biquad lp;
    lp.Set(Biquad::LowPass, tip ? 1400 : 700, 0.7, R);
    double base = tip ? 150 : 72;
    std::vector<double> out(size_t(0.4 * R));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / R;
        // The pitch starts half as high again and drops within a few hundredths of a second: a
        // full stroke falls from 108 Hz towards 72 Hz, a tip stroke from 225 Hz towards 150 Hz.
        double body = o.Sine(base * (1 + 0.5 * std::exp(-t / 0.02)), R) *
                      AttackDecay(t, 0.002, tip ? 0.06 : 0.16);
        double skin = lp.Process(noise.White()) * AttackDecay(t, 0.0005, 0.02);
        out[i] = (body + skin * 0.6) * accent;
    }
    return out;
}

std::vector<double> Shaker(double accent, Noise& noise) {
    Biquad hp;
    hp.Set(Biquad::HighPass, 6000, 0.7, R);
    std::vector<double> out(size_t(0.06 * R));
    for (size_t i = 0; i < out.size(); ++i) {
        double t = double(i) / R;
        // With no hold the gate closes after 0.053 s, inside the 0.06 s buffer, so the burst is
        // not cut off.
        out[i] = hp.Process(noise.White()) * SmoothGate(t, 0.008, 0.0, 0.045) * accent;
    }
    return out;
}

}  // namespace

Sound MakeSoundtrack() {
    // The looping buffer matters at both ends: tails past 60 s ring into the start, and a first
    // note jittered to just before zero lands at the end instead of being lost.
    Buffer mix(R, kBars * kBar, true);
    // One generator feeds the timing, the loudness and the instruments' own noise, so adding,
    // removing or reordering a draw changes everything rendered after it.
    Noise noise(2024);
    auto jitter = [&] { return noise.Range(-0.004, 0.004); };
    auto velocity = [&] { return noise.Range(0.9, 1.05); };
    std::vector<std::string> halves = Harmony();

    // Melody parts: (phrase, first bar, instrument, gain, octave)
    struct Part {
        const char* tune;
        int bar;
        bool whistle;
        double gain;
        int octave;
    };
    // Each start bar is the previous one plus that tune's length, 8 bars. The two entries at bar
    // 36 sound together, the whistle quietly doubling the accordion.
    const Part parts[] = {
        {kTuneA, 4, false, 1.0, 0},  {kTuneA2, 12, false, 1.0, 0}, {kTuneB, 20, true, 0.9, 0},
        {kTuneB2, 28, true, 0.9, 0}, {kTuneA2, 36, false, 0.9, 0}, {kTuneA2, 36, true, 0.35, 1},
        {kOutro, 44, false, 0.8, 0},
    };
    for (const Part& part : parts) {
        for (const Note& n : Phrase(part.tune, part.bar, part.octave)) {
            if (n.hz == 0) continue;
            // Notes are shortened for articulation: an eighth of 0.208 s is held for 0.194 s, and
            // the release tail covers the gap.
            double len = n.length * 0.93;
            auto v = part.whistle ? Whistle(n.hz, len, noise) : Accordion(n.hz, len, noise);
            mix.Mix(v, n.start + jitter(), 0.36 * part.gain * velocity());
        }
    }

    for (int bar = 0; bar < kBars; ++bar) {
        double t0 = bar * kBar;
        for (int e = 0; e < 6; ++e) {
            // Eighths 0 to 2 take the bar's first chord and 3 to 5 its second: bar 10 is "C/D", so
            // it reads halves[20] = C, then halves[21] = D.
            const Chord& chord = ChordOf(halves[size_t(bar * 2 + (e >= 3 ? 1 : 0))]);
            double at = t0 + e * kEighth;
            // Guitar: down on 1 and 4, lighter up-strokes on 3 and 6.
            if (e == 0 || e == 2 || e == 3 || e == 5) {
                bool down = e == 0 || e == 3;
                double strength = e == 0 ? 1.0 : e == 3 ? 0.8 : 0.45;
                // A copy, because an up-stroke replaces the list with the top three strings,
                // highest first, and the shared chord table must stay as it is.
                auto strings = chord.guitar;
                if (!down) strings = {strings[3], strings[2], strings[1]};
                for (size_t s = 0; s < strings.size(); ++s) {
                    auto pl = Pluck(NoteHz(strings[s]), 1.1, R, down ? 0.55 : 0.7, 0.9, noise);
                    // Strings follow 11 ms apart. Jitter moves each by at most 4 ms either way, so
                    // neighbours never swap order.
                    mix.Mix(pl, at + 0.011 * double(s) + jitter(), 0.09 * strength * velocity());
                }
            }
            // Bass: root on 1, fifth on 4.
            if (e == 0 || e == 3) {
                double hz = NoteHz(e == 0 ? chord.root : chord.fifth);
                auto pl = Pluck(hz, 0.9, R, 0.25, 0.7, noise);
                // A sine at the same pitch gives the pluck a firm low end and dies away faster
                // than the string. It is declared per note, so each one starts at phase zero.
                Osc sub;
                for (size_t i = 0; i < pl.size(); ++i)
                    pl[i] = pl[i] * 0.6 + sub.Sine(hz, R) * AttackDecay(double(i) / R, 0.004, 0.25);
                // A pluck opens straight on its noise excitation and is cut at 0.9 s, so both ends
                // are ramped to avoid clicks.
                FadeEdges(pl, R, 0.002, 0.15);
                mix.Mix(pl, at + jitter(), 0.42 * velocity());
            }
            // Bodhrán and shaker.
            double accent = e == 0 ? 1.0 : e == 3 ? 0.7 : (e == 2 || e == 5) ? 0.3 : 0.0;
            // The light strokes on 3 and 6, at 0.3, use the tip sound; eighths 2 and 5 have no
            // accent and no drum.
            if (accent > 0) mix.Mix(Drum(accent, accent < 0.5, noise), at + jitter(), 0.45);
            mix.Mix(Shaker(e == 0 || e == 3 ? 1.0 : 0.55, noise), at + jitter(), 0.07);
        }
    }

    // Reverb and offset removal both change the peak, so the level is set after them; -2 dB is
    // about 0.79 of full scale.
    AddLoopReverb(mix, 0.55, 0.5, 0.22);
    RemoveDc(mix.s, R, true);
    Normalise(mix.s, -2.0);
    SoftLimit(mix.s, 0.85);
    return {"WorldSoundtrack", int(R), std::move(mix.s), true};
}

}  // namespace soundgen
