// One-shot effects, 44.1 kHz mono. Each starts on its first sample and fades to silence.
#include <algorithm>
#include <functional>

#include "sounds.h"
#include "synth.h"

namespace soundgen {

namespace {

// Synthesises the game's short effects as sample vectors, each from its own generator function. A
// generator either evaluates oscillators, filters and noise sample by sample, mostly through
// Render, or lays separately rendered notes into one buffer with MixAt; both ways end in Finish,
// which conditions the edges and sets the level. Those sources keep state from sample to sample,
// so they are local to one sound or note and must be stepped in time order. Noise generators start
// from constants, which keeps the output repeatable. MakeEffects runs the generators and pairs
// each result with its name and rate.
constexpr double R = 44100;

using Fn = std::function<double(double t)>;

// Calls f once per sample with rising t, starting at 0. Callers rely on this: their lambdas
// advance captured oscillators, filters and noise, so an extra, skipped or reordered call would
// change the sound.
std::vector<double> Render(double seconds, const Fn& f) {
    std::vector<double> s(size_t(seconds * R));
    for (size_t i = 0; i < s.size(); ++i) s[i] = f(double(i) / R);
    return s;
}

// A struck metal bar: FM with a decaying index, partials that fade faster than the body.
struct Bell {
    // ratio is the modulator's frequency as a multiple of freq, and index the starting modulation
    // depth in radians. A ratio that isn't whole puts the sidebands off the harmonic series: at
    // 1000 Hz, 3.5 gives 4500 Hz and 2500 Hz, hence the metallic ring. Callers fill these fields
    // by position, so their order matters.
    double freq, decay, ratio = 3.5, index = 1.2;
    // Phases count cycles, not radians, and carry over between calls, so a Bell serves one note.
    double phaseC = 0, phaseM = 0;
    // t drives only the envelopes; pitch comes from the phase steps of 1/R, so call it exactly
    // once per output sample.
    double Next(double t) {
        double env = AttackDecay(t, 0.002, decay);
        // Brightness dies before loudness. With decay 0.35 the time constant is 0.14 s, by which
        // time an index of 1.2 has dropped to about 0.44 and the tone is nearing a plain sine.
        double idx = index * std::exp(-t / (decay * 0.4));
        phaseM += freq * ratio / R;
        phaseC += freq / R;
        double m = std::sin(2 * kPi * phaseM) * idx;
        return env * (std::sin(2 * kPi * phaseC + m) * 0.8 +
                      0.2 * std::sin(4 * kPi * phaseC) * std::exp(-t / (decay * 0.3)));
    }
};

// seconds sets only where the buffer ends; how long the note rings is up to decay.
std::vector<double> BellNote(double freq, double seconds, double decay, double ratio = 3.5,
                             double index = 1.2) {
    Bell b{freq, decay, ratio, index};
    return Render(seconds, [&](double t) { return b.Next(t); });
}

// Adds to what dst already holds, so notes may overlap. dst never grows: whatever part of src runs
// past its end is dropped. at must not be negative, since it is converted to an unsigned index.
void MixAt(std::vector<double>& dst, const std::vector<double>& src, double at, double gain) {
    size_t start = size_t(at * R);
    for (size_t i = 0; i < src.size() && start + i < dst.size(); ++i)
        dst[start + i] += src[i] * gain;
}

// Because the last step scales to peakDb, gains inside a generator matter only relative to each
// other; the balance between effects is set by this argument.
std::vector<double> Finish(std::vector<double> s, double peakDb, double fadeOut = 0.02) {
    // The offset goes first, as shifting the signal after the fades would lift the ends off zero
    // again. Normalising comes last because both earlier steps can alter the peak. The 0.5 ms
    // fade-in covers about 22 samples, short enough to keep the attack sharp.
    RemoveDc(s, R, false);
    FadeEdges(s, R, 0.0005, fadeOut);
    Normalise(s, peakDb);
    return s;
}

std::vector<double> GenericButton() {
    Noise n(1);
    Biquad hp;
    hp.Set(Biquad::HighPass, 3000, 0.7, R);
    Osc o;
    auto s = Render(0.09, [&](double t) {
        // The pop drops from 1400 Hz towards 700 Hz and is near 958 Hz after 6 ms.
        double f = 700 + 700 * std::exp(-t / 0.006);
        double pop = o.Sine(f, R) * AttackDecay(t, 0.001, 0.018);
        double tick = hp.Process(n.White()) * AttackDecay(t, 0.0003, 0.002) * 0.4;
        return pop + tick;
    });
    return Finish(s, -6);
}

std::vector<double> SkipDialogue() {
    Noise n(2);
    Biquad bp, soft;
    soft.Set(Biquad::LowPass, 6000, 0.7, R);
    auto s = Render(0.2, [&](double t) {
        // An exponential sweep rises evenly in pitch: 1200 Hz at the start, about 2245 Hz at 0.06
        // s, 4200 Hz at 0.12 s, where min holds it.
        double centre = 1200 * std::pow(3.5, std::min(t / 0.12, 1.0));
        bp.Set(Biquad::BandPass, centre, 1.4, R);
        return soft.Process(bp.Process(n.White())) * SmoothGate(t, 0.03, 0.02, 0.13);
    });
    return Finish(s, -6);
}

std::vector<double> CannonTrigger() {
    Noise n(3);
    Biquad blastLp, crackHp, rumbleLp;
    crackHp.Set(Biquad::HighPass, 2200, 0.7, R);
    rumbleLp.Set(Biquad::LowPass, 180, 0.7, R);
    Osc boom;
    auto s = Render(1.5, [&](double t) {
        double f = 42 + 95 * std::exp(-t / 0.05);
        double b = boom.Sine(f, R) * AttackDecay(t, 0.002, 0.32) * 1.0;
        blastLp.Set(Biquad::LowPass, 300 + 4200 * std::exp(-t / 0.07), 0.7, R);
        // One noise value feeds all three filters, so blast, crack and rumble are bands of the
        // same burst. Drawing separately for each would also change the sequence of random values.
        double w = n.White();
        double blast = blastLp.Process(w) * AttackDecay(t, 0.001, 0.22) * 0.9;
        double crack = crackHp.Process(w) * AttackDecay(t, 0.0005, 0.012) * 0.6;
        double rumble = rumbleLp.Process(w) * AttackDecay(t, 0.03, 0.55) * 1.6;
        return b + blast + crack + rumble;
    });
    // The layers add up to no fixed level, so the limit is taken from the measured peak. It has to
    // come before Finish, which then raises the flattened result to its target.
    SoftLimit(s, 0.8 * Peak(s));
    return Finish(s, -1, 0.1);
}

std::vector<double> TargetHit() {
    Noise n(4);
    Biquad body, crackle;
    body.Set(Biquad::BandPass, 900, 0.8, R);
    crackle.Set(Biquad::BandPass, 2600, 1.5, R);
    Osc thud;
    // Splinters: short bursts at fixed, seeded times.
    std::vector<double> splinters;
    // These draws come before the render takes its noise from the same generator, so changing the
    // count alters the noise of the whole sound.
    for (int i = 0; i < 9; ++i) splinters.push_back(n.Range(0.01, 0.28));
    auto s = Render(0.65, [&](double t) {
        double w = n.White();
        double b = body.Process(w) * AttackDecay(t, 0.001, 0.09);
        double c = 0;
        // t - at is negative until a splinter starts, so this relies on AttackDecay giving silence
        // before zero. Later splinters are weaker: weight 0.975 at 0.01 s, 0.3 at 0.28 s. Times
        // beyond 0.4 s would turn the weight negative.
        for (double at : splinters) c += AttackDecay(t - at, 0.0005, 0.006) * (1 - at * 2.5);
        c *= crackle.Process(w) * 1.5;
        double th = thud.Sine(70 + 50 * std::exp(-t / 0.03), R) * AttackDecay(t, 0.002, 0.14);
        return b * 0.9 + c + th * 0.9;
    });
    return Finish(s, -2, 0.05);
}

// Little rising chirps as the water settles: when (seconds), pitch (hertz) and level of each
// drawn from these ranges.
struct BubbleSpread {
    // Callers give these as a plain braced list, so reordering the fields would silently swap
    // their ranges.
    double from, to, lowHz, highHz, lowAmp, highAmp;
};
// Draws from the caller's generator after the main render has used it, so a change to the sound's
// length also moves the bubbles. Keep the latest start at least 0.06 s before the end of s, or
// MixAt cuts the last chirp short.
void AddBubbles(std::vector<double>& s, Noise& n, int count, const BubbleSpread& b) {
    for (int k = 0; k < count; ++k) {
        double at = n.Range(b.from, b.to), f0 = n.Range(b.lowHz, b.highHz);
        double amp = n.Range(b.lowAmp, b.highAmp);
        Osc o;
        auto bubble = Render(0.06, [&](double t) {
            // Over its 0.06 s a chirp climbs by about 36 percent, for instance from 1000 Hz to
            // 1360 Hz.
            return o.Sine(f0 * (1 + 6 * t), R) * AttackDecay(t, 0.002, 0.015);
        });
        MixAt(s, bubble, at, amp);
    }
}

std::vector<double> WaterHit() {
    Noise n(5);
    Biquad spray, body;
    Osc plunk;
    std::vector<double> s(size_t(0.95 * R));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / R;
        double w = n.White();
        spray.Set(Biquad::BandPass, 600 + 2200 * std::exp(-t / 0.15), 0.7, R);
        body.Set(Biquad::LowPass, 350 + 900 * std::exp(-t / 0.12), 0.7, R);
        double sp = spray.Process(w) * AttackDecay(t, 0.004, 0.22);
        double bd = body.Process(w) * AttackDecay(t, 0.002, 0.12) * 1.5;
        double pl = plunk.Sine(180 + 380 * std::exp(-t / 0.02), R) * AttackDecay(t, 0.001, 0.05);
        s[i] = sp * 1.2 + bd * 1.6 + pl * 0.7;
    }
    // Added before Finish so that the bubbles are faded and normalised together with the splash.
    AddBubbles(s, n, 10, {0.08, 0.6, 900, 2200, 0.05, 0.14});
    return Finish(s, -2, 0.1);
}

std::vector<double> VesselBump() {
    Noise n(6);
    Biquad click;
    click.Set(Biquad::LowPass, 2500, 0.7, R);
    Osc a, b, c;
    auto s = Render(0.55, [&](double t) {
        // All three partials start 4 percent sharp and settle together, the lowest going from 156
        // to 150 Hz. They aren't whole multiples of each other, and the higher ones die sooner, so
        // the result is a knock rather than a note.
        double drop = 1 + 0.04 * std::exp(-t / 0.03);
        double body = a.Sine(150 * drop, R) * AttackDecay(t, 0.002, 0.16) +
                      0.6 * b.Sine(337 * drop, R) * AttackDecay(t, 0.001, 0.08) +
                      0.3 * c.Sine(710 * drop, R) * AttackDecay(t, 0.001, 0.04);
        double k = click.Process(n.White()) * AttackDecay(t, 0.0005, 0.006);
        return body + k * 0.8;
    });
    return Finish(s, -3, 0.05);
}

std::vector<double> CollectGold() {
    // Builds fresh oscillators, filter and bell on each call, so no phase or filter state leaks
    // from the first note into the second.
    auto tone = [](double freq, double seconds, double decay) {
        Osc p, s1;
        OnePole lp;
        lp.SetLowPass(5000, R);
        Bell shimmer{freq * 2, decay * 0.7, 1.41, 0.6};
        return Render(seconds, [&](double t) {
            double body = lp.Process(p.Pulse(freq, R, 0.25)) * 0.35 + s1.Sine(freq, R) * 0.6;
            return body * AttackDecay(t, 0.002, decay) + shimmer.Next(t) * 0.25;
        });
    };
    std::vector<double> s(size_t(0.45 * R));
    MixAt(s, tone(NoteHz("B5"), 0.09, 0.05), 0, 0.8);
    // Starts 15 ms before the first note's buffer ends, so the two run together without a gap.
    MixAt(s, tone(NoteHz("E6"), 0.36, 0.12), 0.075, 1.0);
    return Finish(s, -4, 0.04);
}

std::vector<double> Reward() {
    std::vector<double> s(size_t(1.2 * R));
    const char* notes[] = {"C6", "E6", "G6", "C7"};
    // Each bell starts 0.08 s later and is 0.08 s shorter, so all of them end at 1.0 s, inside the
    // 1.2 s buffer. The last starts at 0.24 s, lasts 0.76 s and has the longest decay, 0.5 s, but
    // a lower gain.
    for (int i = 0; i < 4; ++i)
        MixAt(s, BellNote(NoteHz(notes[i]), 1.0 - 0.08 * i, 0.35 + 0.05 * i), 0.08 * i,
              i == 3 ? 0.7 : 1.0);
    return Finish(s, -3, 0.1);
}

std::vector<double> SpecialBoost() {
    Noise n(9);
    Biquad bp, lp;
    Osc saw;
    auto s = Render(1.05, [&](double t) {
        // Drives both layers and stops at 0.6 s: the noise band climbs from 300 to 3600 Hz while
        // the saw rises two octaves, 110 to 440 Hz.
        double sweep = std::min(t / 0.6, 1.0);
        bp.Set(Biquad::BandPass, 300 * std::pow(12.0, sweep), 2.0, R);
        lp.Set(Biquad::LowPass, 1200, 0.7, R);
        double env = SmoothGate(t, 0.45, 0.1, 0.45);
        double air = bp.Process(n.White()) * 1.6;
        double engine = lp.Process(saw.Saw(110 * std::pow(4.0, sweep), R)) * 0.18;
        return (air + engine) * env;
    });
    return Finish(s, -2, 0.05);
}

std::vector<double> SpecialShock() {
    Noise n(10);
    Biquad wave;
    Osc boom, mod;
    // The ring's phase, in cycles, is kept by hand because the modulator must be added inside the
    // sine. It advances after use, so the first sample has phase zero.
    double carrier = 0;
    auto s = Render(1.6, [&](double t) {
        double b = boom.Sine(38 + 40 * std::exp(-t / 0.08), R) * AttackDecay(t, 0.003, 0.45);
        double f = 420 * (1 - 0.12 * std::min(t / 1.2, 1.0));
        double m = mod.Sine(f * 1.41, R) * 3.0 * std::exp(-t / 0.35);
        double ring = std::sin(2 * kPi * carrier + m);
        carrier += f / R;
        // Swings between 0.5 and 1.0, so the ring pulses 11 times a second without ever dropping
        // out.
        double tremolo = 0.75 + 0.25 * std::sin(2 * kPi * 11 * t);
        ring *= AttackDecay(t, 0.01, 0.55) * tremolo;
        wave.Set(Biquad::BandPass, 400 + 2000 * std::exp(-t / 0.3), 0.9, R);
        double whoosh = wave.Process(n.White()) * SmoothGate(t, 0.05, 0.1, 0.7);
        return b * 1.0 + ring * 0.35 + whoosh * 0.8;
    });
    SoftLimit(s, 0.85 * Peak(s));
    return Finish(s, -1, 0.1);
}

std::vector<double> Reload() {
    Noise n(11);
    // Filter and oscillators are new for each click but the noise generator is shared, so the
    // second click has different noise as well as higher pitch: at 1.25 its band sits at 4375 Hz.
    auto click = [&](double pitch) {
        Biquad bp;
        bp.Set(Biquad::BandPass, 3500 * pitch, 3, R);
        Osc ping, clack;
        return Render(0.12, [&](double t) {
            return bp.Process(n.White()) * AttackDecay(t, 0.0003, 0.004) * 1.2 +
                   ping.Sine(2300 * pitch, R) * AttackDecay(t, 0.0005, 0.025) * 0.35 +
                   clack.Sine(600 * pitch, R) * AttackDecay(t, 0.0005, 0.02) * 0.5;
        });
    };
    std::vector<double> s(size_t(0.36 * R));
    MixAt(s, click(1.0), 0, 0.9);
    MixAt(s, click(1.25), 0.16, 1.0);
    return Finish(s, -4, 0.03);
}

std::vector<double> InsufficientEnergy() {
    auto bonk = [](double freq, double seconds) {
        Osc p, s1;
        OnePole lp;
        lp.SetLowPass(1000, R);
        return Render(seconds, [&](double t) {
            double tone = lp.Process(p.Pulse(freq, R, 0.5)) * 0.5 + s1.Sine(freq, R) * 0.5;
            // The three durations add up to seconds, so the note closes exactly at its buffer's
            // end. The first ends at 0.13 s, leaving 30 ms of silence before the lower one.
            return tone * SmoothGate(t, 0.008, seconds * 0.4, seconds * 0.6 - 0.008);
        });
    };
    std::vector<double> s(size_t(0.5 * R));
    MixAt(s, bonk(NoteHz("E4"), 0.13), 0, 1.0);
    MixAt(s, bonk(NoteHz("B3"), 0.26), 0.16, 1.0);
    return Finish(s, -8, 0.02);
}

std::vector<double> SpecialFullyCharged() {
    Noise n(13);
    std::vector<double> s(size_t(1.0 * R));
    const char* notes[] = {"G5", "B5", "D6", "G6"};
    for (int i = 0; i < 4; ++i)
        MixAt(s, BellNote(NoteHz(notes[i]), 0.7, 0.25, 2.0, 1.2), 0.06 * i, 0.7);
    Osc shimmer;
    Biquad hp;
    hp.Set(Biquad::BandPass, 6000, 1.0, R);
    auto pad = Render(0.8, [&](double t) {
        double trem = 0.6 + 0.4 * std::sin(2 * kPi * 14 * t);
        return shimmer.Sine(NoteHz("G6"), R) * SmoothGate(t, 0.15, 0.25, 0.4) * trem * 0.35 +
               hp.Process(n.White()) * SmoothGate(t, 0.2, 0.0, 0.3) * 0.25;
    });
    // 0.18 s is also when the fourth bell, G6, strikes; the pad's sine holds that same pitch, so
    // it seems to grow out of the bell.
    MixAt(s, pad, 0.18, 1.0);
    return Finish(s, -3, 0.1);
}

std::vector<double> RewardFanfare() {
    // A small brass section: detuned saws through a filter that opens on each attack.
    auto brass = [](double freq, double seconds) {
        Osc a, b, vib;
        Biquad lp;
        return Render(seconds, [&](double t) {
            // Vibrato of 0.4 percent fades in over 0.3 s, so the 0.16 s notes get little more than
            // half its depth while the long chord gets all of it.
            double v = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(t / 0.3, 1.0);
            double env = SmoothGate(t, 0.025, seconds - 0.12, 0.1);
            double bright = 600 + 2600 * std::exp(-t / 0.12) + 900 * env;
            lp.Set(Biquad::LowPass, bright, 0.9, R);
            // The second saw is 0.4 percent sharp, which makes the pair beat slowly, about 1.6
            // times a second on G4.
            double x = a.Saw(freq * v, R) + b.Saw(freq * v * 1.004, R);
            return lp.Process(x) * env * 0.5;
        });
    };
    struct Note {
        const char* name;
        double at, len;
    };
    const Note melody[] = {{"G4", 0.0, 0.16},
                           {"C5", 0.17, 0.16},
                           {"E5", 0.34, 0.16},
                           {"G5", 0.51, 0.42},
                           {"E5", 0.95, 0.16}};
    std::vector<double> s(size_t(3.0 * R));
    for (auto& nt : melody) MixAt(s, brass(NoteHz(nt.name), nt.len), nt.at, 0.8);
    // The chord enters at 1.13 s, just after the last melody note ends at 1.11 s; drum and bell
    // share that start, so all four times must move together.
    for (const char* c : {"C4", "G4", "C5", "E5", "G5"})
        MixAt(s, brass(NoteHz(c), 1.5), 1.13, 0.45);
    Osc timp;
    auto drum = Render(1.2, [&](double t) {
        return timp.Sine(NoteHz("C2") * (1 + 0.1 * std::exp(-t / 0.04)), R) *
               AttackDecay(t, 0.003, 0.35);
    });
    MixAt(s, drum, 1.13, 0.8);
    MixAt(s, BellNote(NoteHz("C7"), 1.2, 0.4), 1.13, 0.15);
    Reverb rv(R, 0.6, 0.4);
    // The chord stops at 2.63 s, leaving the rest of the 3 s buffer for the reverb tail. Limiting
    // follows because the reverb can raise the peak.
    for (size_t i = 0; i < s.size(); ++i) s[i] += 0.35 * rv.Process(s[i]);
    SoftLimit(s, 0.9 * Peak(s));
    return Finish(s, -1, 0.25);
}

std::vector<double> IndividualReward() {
    std::vector<double> s(size_t(0.85 * R));
    MixAt(s, BellNote(NoteHz("E6"), 0.85, 0.3), 0, 1.0);
    // A quieter bell a fifth higher, 40 ms late, which colours the first strike and fades sooner.
    MixAt(s, BellNote(NoteHz("B6"), 0.6, 0.18, 2.0, 1.0), 0.04, 0.35);
    return Finish(s, -4, 0.08);
}

// A ship rising out of the sea: a swell of water that builds for 0.6 s (when the ship appears,
// the spawn effect's "RequestSpawn" cue), breaks in a splash over a low surge, then bubbles.
std::vector<double> SpawnSurge() {
    constexpr double kBreak = 0.6;
    Noise n(17);
    Biquad swell, spray;
    Osc surge;
    std::vector<double> s(size_t(1.4 * R));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / R;
        double w = n.White();
        double rise = std::min(t / kBreak, 1.0);
        // Squaring rise holds most of the climb back until just before the break: 250 Hz at the
        // start, 525 Hz at 0.3 s, 1350 Hz at 0.6 s.
        swell.Set(Biquad::BandPass, 250 + 1100 * rise * rise, 0.9, R);
        double sw =
            swell.Process(w) * rise * rise * (t < kBreak ? 1 : std::exp(-(t - kBreak) / 0.18));
        spray.Set(Biquad::BandPass, 700 + 2600 * std::exp(-(t - kBreak) / 0.2), 0.6, R);
        double sp = spray.Process(w) * AttackDecay(t - kBreak, 0.006, 0.25);
        // max keeps the surge at 100 Hz until the break; without it the exponential would be huge
        // at early times. The envelope opens 0.05 s early, with an attack just as long, so the
        // surge peaks as the splash begins.
        double su = surge.Sine(55 + 45 * std::exp(-std::max(t - kBreak, 0.0) / 0.08), R) *
                    AttackDecay(t - kBreak + 0.05, 0.05, 0.2);
        s[i] = sw * 1.4 + sp * 1.3 + su * 0.8;
    }
    AddBubbles(s, n, 8, {kBreak + 0.1, 1.2, 700, 1800, 0.04, 0.1});
    return Finish(s, -3, 0.15);
}

}  // namespace

// Each name becomes part of the output file's name, so keep the spelling exactly as it stands, or
// the sound is written under another address.
std::vector<Sound> MakeEffects() {
    // The enumeration's order: GenericButtonSfx = 1 ... IndividualRewardSfx = 15.
    return {
        {"GenericButtonSfx", int(R), GenericButton()},
        {"SkipDialogueSfx", int(R), SkipDialogue()},
        {"CannonTriggerSfx", int(R), CannonTrigger()},
        {"TargetHitSfx", int(R), TargetHit()},
        {"WaterHitSfx", int(R), WaterHit()},
        {"VessleBumpSfx", int(R), VesselBump()},
        {"CollectGoldSfx", int(R), CollectGold()},
        {"RewardSfx", int(R), Reward()},
        {"SpecialBoostSfx", int(R), SpecialBoost()},
        {"SpecialAreaOfEffectShockSfx", int(R), SpecialShock()},
        {"ReloadSfx", int(R), Reload()},
        {"InsufficientEnergySfx", int(R), InsufficientEnergy()},
        {"SpecialFullyChargedSfx", int(R), SpecialFullyCharged()},
        {"RewardFanfareSfx", int(R), RewardFanfare()},
        {"IndividualRewardSfx", int(R), IndividualReward()},
        // Not a named sound: the spawn effect's template refers to it by its address.
        {"SpawnSurgeSfx", int(R), SpawnSurge()},
    };
}

}  // namespace soundgen
