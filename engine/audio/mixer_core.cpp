/*
 * Turns commands from the main thread into a mixed stereo stream. Push numbers each command and
 * queues it; Render drains the queue through Apply, then works in blocks of at most 256 frames. In
 * each block UpdateGroups settles the group gains before MixVoice adds the playing voices to the
 * output. Results travel back through atomics: the consumed sequence, the per-voice feedback and
 * the counters.
 */
#include "engine/audio/mixer_core.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {

// The formula gives 0.1 for -20 dB and would still leave 0.0001 at -80 dB, so the cut-off returns
// exact zero.
float DecibelToLinear(float db) { return db <= -80.f ? 0.f : std::pow(10.f, db / 20.f); }

MixerCore::MixerCore(int sampleRate)
    : _sampleRate(sampleRate), _feedback(std::make_unique<Feedback[]>(kMaxVoices)) {
    _groups[kMasterGroup].defined = true;
}

uint64_t MixerCore::Push(AudioCommand command) {
    command.sequence = _nextSequence++;
    // While older commands wait in the overflow list, newer ones must join behind them even if the
    // queue has room, or they would be applied out of order.
    if (!_overflow.empty() || !_queue.TryPush(command)) {
        ++_overflows;
        _overflow.push_back(command);
    }
    return command.sequence;
}

void MixerCore::Flush() {
    while (!_overflow.empty() && _queue.TryPush(_overflow.front())) _overflow.pop_front();
}

// Belongs to the main thread, as _overflows is a plain counter. The other values are loaded one by
// one and may come from different render calls.
AudioMixerStats MixerCore::stats() const {
    AudioMixerStats s;
    s.renderedFrames = _renderedFrames.load(std::memory_order_relaxed);
    s.deadlineMisses = _deadlineMisses.load(std::memory_order_relaxed);
    s.clippedSamples = _clipped.load(std::memory_order_relaxed);
    s.queueOverflows = _overflows;
    s.activeVoices = _activeVoices.load(std::memory_order_relaxed);
    s.peak = _peak.load(std::memory_order_relaxed);
    return s;
}

void MixerCore::EndVoice(int index) {
    Voice& v = _voices[index];
    v.playing = false;
    v.paused = false;
    v.position = 0;
    _feedback[index].position.store(0, std::memory_order_relaxed);
    // The release store comes last: whoever acquires this generation as ended also sees the
    // position reset above, or a later one.
    _feedback[index].ended.store(v.generation, std::memory_order_release);
}

void MixerCore::Apply(const AudioCommand& c) {
    // Relies on the enum order: ops from VoiceClip on address a voice, the earlier ones a group.
    // The index is checked against the matching array size.
    bool voiceOp = c.op >= AudioOp::VoiceClip;
    if (voiceOp && (c.index < 0 || c.index >= kMaxVoices)) return;
    if (!voiceOp && (c.index < 0 || c.index >= kMaxGroups)) return;
    switch (c.op) {
        case AudioOp::DefineGroup: {
            Group& g = _groups[c.index];
            g = Group{};
            g.defined = true;
            // Parents come before children, so one pass in index order resolves the chain.
            g.parent = c.parent >= 0 && c.parent < c.index ? c.parent : kMasterGroup;
            g.snapshotDb = g.targetDb = c.value;
            _groupCount = std::max(_groupCount, c.index + 1);
            break;
        }
        case AudioOp::GroupRamp: {
            Group& g = _groups[c.index];
            g.targetDb = c.value;
            g.rampFramesLeft = std::max(0.0, c.seconds * _sampleRate);
            if (g.rampFramesLeft < 1) {
                g.snapshotDb = c.value;
                g.rampFramesLeft = 0;
            }
            break;
        }
        case AudioOp::GroupOverride:
            _groups[c.index].overrideActive = c.flag;
            _groups[c.index].overrideDb = c.value;
            break;
        case AudioOp::VoiceClip: {
            Voice& v = _voices[c.index];
            if (v.playing || v.paused) EndVoice(c.index);
            v.clip = c.clip;
            v.position = 0;
            break;
        }
        case AudioOp::VoiceParams: {
            Voice& v = _voices[c.index];
            v.gain = c.value;
            v.pan = std::clamp(c.pan, -1.f, 1.f);
            v.pitch = std::clamp(c.pitch, 0.f, 8.f);
            v.loop = c.flag;
            // Checked when the command is applied, so a group has to be defined earlier in the
            // sequence than the voices that use it; otherwise they go to master.
            v.group = c.parent >= 0 && c.parent < kMaxGroups && _groups[c.parent].defined
                          ? c.parent
                          : kMasterGroup;
            break;
        }
        case AudioOp::VoicePlay: {
            Voice& v = _voices[c.index];
            v.generation = c.generation;
            if (!v.clip) {
                // With no clip there is nothing to play to its end, so the new generation is
                // reported as ended right away.
                _feedback[c.index].ended.store(v.generation, std::memory_order_release);
                break;
            }
            v.playing = true;
            v.paused = false;
            v.fresh = true;
            v.position = std::clamp(c.seconds, 0.0, double(v.clip->samples()));
            _feedback[c.index].position.store(int64_t(v.position), std::memory_order_relaxed);
            break;
        }
        case AudioOp::VoiceStop:
            if (_voices[c.index].playing) EndVoice(c.index);
            break;
        case AudioOp::VoicePause:
            if (_voices[c.index].playing) _voices[c.index].paused = true;
            break;
        case AudioOp::VoiceResume: _voices[c.index].paused = false; break;
        case AudioOp::VoiceSeek: {
            Voice& v = _voices[c.index];
            if (v.clip) v.position = std::clamp(c.seconds, 0.0, double(v.clip->samples()));
            _feedback[c.index].position.store(int64_t(v.position), std::memory_order_relaxed);
            break;
        }
        case AudioOp::VoiceRelease: {
            Voice& v = _voices[c.index];
            if (v.playing) EndVoice(c.index);
            uint32_t generation = v.generation;
            v = Voice{};
            v.generation = generation;
            break;
        }
    }
}

void MixerCore::UpdateGroups(int frames) {
    for (int i = 0; i < _groupCount; ++i) {
        Group& g = _groups[i];
        if (!g.defined) continue;
        if (g.rampFramesLeft > 0) {
            double step = std::min<double>(frames, g.rampFramesLeft);
            // Covers this block's share of the remaining distance, which makes the ramp linear in
            // dB: from 0 to -20 dB with 512 frames left, a 256-frame block reaches -10 and the
            // next -20. It advances under an override too, so lifting the override lands on the
            // ramp's current level.
            g.snapshotDb += float((g.targetDb - g.snapshotDb) * (step / g.rampFramesLeft));
            g.rampFramesLeft -= step;
            if (g.rampFramesLeft <= 0) g.snapshotDb = g.targetDb;
        }
        float gain = DecibelToLinear(g.overrideActive ? g.overrideDb : g.snapshotDb);
        g.gain = g.parent >= 0 ? gain * _groups[g.parent].gain : gain;
    }
}

void MixerCore::MixVoice(Voice& v, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    const int64_t length = clip.samples();
    const int channels = clip.channels();
    const float* data = clip.data();
    if (length <= 0) {
        v.playing = false;
        return;
    }
    float gain = v.gain * _groups[v.group].gain;
    // Panning only lowers the far side: pan 0.5 gives the left half the gain and the right all of
    // it.
    float targetLeft = gain * (v.pan > 0 ? 1 - v.pan : 1);
    float targetRight = gain * (v.pan < 0 ? 1 + v.pan : 1);
    // A voice that has just started begins at its target gain instead of gliding from the levels
    // of an earlier playback.
    if (v.fresh) {
        v.lastLeft = targetLeft;
        v.lastRight = targetRight;
        v.fresh = false;
    }
    // Gains glide across the block so volume changes never click.
    float left = v.lastLeft, right = v.lastRight;
    float dLeft = (targetLeft - left) / frames, dRight = (targetRight - right) / frames;
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz output advances by
    // 0.91875.
    const double step = double(v.pitch) * clip.frequency() / _sampleRate;
    double pos = v.position;
    for (int i = 0; i < frames; ++i) {
        if (pos >= double(length)) {
            if (!v.loop) {
                v.playing = false;
                break;
            }
            // Keeps the overshoot, so the loop stays in time; fmod also copes with a step longer
            // than the clip.
            pos = std::fmod(pos, double(length));
        }
        int64_t i0 = int64_t(pos);
        int64_t i1 = i0 + 1;
        // The neighbour of the last frame is the first one in a loop, else the last frame itself,
        // so the interpolation reads stay inside the clip.
        if (i1 >= length) i1 = v.loop ? 0 : i0;
        float frac = float(pos - double(i0));
        left += dLeft;
        right += dRight;
        if (channels == 1) {
            float s = data[i0] + (data[i1] - data[i0]) * frac;
            out[2 * i] += s * left;
            out[2 * i + 1] += s * right;
        } else {
            float sl = data[2 * i0] + (data[2 * i1] - data[2 * i0]) * frac;
            float sr = data[2 * i0 + 1] + (data[2 * i1 + 1] - data[2 * i0 + 1]) * frac;
            out[2 * i] += sl * left;
            out[2 * i + 1] += sr * right;
        }
        pos += step;
    }
    v.position = pos;
    v.lastLeft = targetLeft;
    v.lastRight = targetRight;
}

void MixerCore::Render(float* out, int frames) {
    auto started = std::chrono::steady_clock::now();
    AudioCommand c;
    uint64_t last = 0;
    while (_queue.TryPop(c)) {
        Apply(c);
        last = c.sequence;
    }
    // Published after Apply has run for the whole batch, so a main thread that acquires this
    // number knows those commands have taken effect. Zero means nothing was popped, as sequences
    // start at 1.
    if (last) _consumed.store(last, std::memory_order_release);

    std::fill(out, out + 2 * size_t(frames), 0.f);
    int active = 0;
    for (int done = 0; done < frames;) {
        int n = std::min(kBlockFrames, frames - done);
        UpdateGroups(n);
        for (int i = 0; i < kMaxVoices; ++i) {
            Voice& v = _voices[i];
            if (!v.playing || v.paused || !v.clip) continue;
            if (done == 0) ++active;
            MixVoice(v, out + 2 * done, n);
            if (!v.playing) EndVoice(i);
        }
        done += n;
    }
    for (int i = 0; i < kMaxVoices; ++i)
        if (_voices[i].playing)
            _feedback[i].position.store(int64_t(_voices[i].position), std::memory_order_relaxed);

    long long clipped = 0;
    float peak = 0;
    for (size_t i = 0; i < 2 * size_t(frames); ++i) {
        float s = out[i];
        // NaN or infinity turns to silence before it can reach the peak or the output.
        if (!std::isfinite(s)) s = 0;
        float a = std::fabs(s);
        // Taken before clamping: a sample of 1.5 gives a peak of 1.5, counts as clipped and leaves
        // as 1.
        peak = std::max(peak, a);
        if (a > 1.f) {
            ++clipped;
            s = s > 0 ? 1.f : -1.f;
        }
        out[i] = s;
    }
    _clipped.fetch_add(clipped, std::memory_order_relaxed);
    _peak.store(peak, std::memory_order_relaxed);
    _activeVoices.store(active, std::memory_order_relaxed);
    _renderedFrames.fetch_add(frames, std::memory_order_relaxed);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The time allowed is the length of the audio made: 1024 frames at 48000 Hz leave about 21.3
    // ms.
    if (took > double(frames) / _sampleRate)
        _deadlineMisses.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
