// The mixing core: voices and group gains as the mixing thread sees them.
//
// Threads: the main thread calls Push/Flush and reads the feedback (consumed sequence, ended
// generations, play positions, stats); the mixing thread (or the test thread, for the offline
// backend) calls Render. Nothing else is shared. The main thread never waits: the queue is
// lock-free, commands that do not fit wait in a main-thread list for the next Flush.
//
// Clips are referred to by raw pointer here; the main thread keeps each clip alive until the
// command sequence that stopped using it has been consumed (see AudioEngine).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/audio/spsc_queue.h"

namespace engine {

class AudioClip;

enum class AudioOp : uint8_t {
    DefineGroup,    // index, parent, value = volume dB
    GroupRamp,      // index, value = target snapshot dB, seconds
    GroupOverride,  // index, flag = active, value = dB
    VoiceClip,      // index, clip (stops the voice)
    VoiceParams,    // index, gain, pan, pitch, flag = loop, parent = group
    VoicePlay,      // index, generation, seconds = start frame
    VoiceStop,
    VoicePause,
    VoiceResume,
    VoiceSeek,  // index, seconds = frame
    VoiceRelease,
};

struct AudioCommand {
    AudioOp op = AudioOp::VoiceStop;
    bool flag = false;
    int32_t index = 0;
    int32_t parent = 0;
    uint32_t generation = 0;
    float value = 0, pan = 0, pitch = 1;
    double seconds = 0;
    const AudioClip* clip = nullptr;
    uint64_t sequence = 0;
};

struct AudioMixerStats {
    long long renderedFrames = 0;
    long long deadlineMisses = 0;  // render calls that took longer than the audio they made
    long long clippedSamples = 0;  // output samples beyond full scale (clamped)
    long long queueOverflows = 0;  // pushes that had to wait for a later Flush
    int activeVoices = 0;          // voices that played in the last render
    float peak = 0;                // largest output magnitude of the last render
};

class MixerCore {
public:
    static constexpr int kMaxVoices = 1024;
    static constexpr int kMaxGroups = 128;
    static constexpr int kMasterGroup = 0;
    static constexpr int kBlockFrames = 256;

    explicit MixerCore(int sampleRate);
    MixerCore(const MixerCore&) = delete;

    int sampleRate() const { return _sampleRate; }

    // ---- main thread
    // Gives the command its sequence number and queues it.
    uint64_t Push(AudioCommand command);
    // Moves commands that did not fit into the queue.
    void Flush();
    uint64_t lastPushedSequence() const { return _nextSequence - 1; }
    uint64_t consumedSequence() const { return _consumed.load(std::memory_order_acquire); }
    uint32_t endedGeneration(int voice) const {
        return _feedback[voice].ended.load(std::memory_order_acquire);
    }
    int64_t positionFrames(int voice) const {
        return _feedback[voice].position.load(std::memory_order_relaxed);
    }
    AudioMixerStats stats() const;

    // ---- mixing thread
    // Fills `frames` stereo frames (interleaved float) after applying every queued command.
    void Render(float* out, int frames);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double position = 0;
        float gain = 1, pan = 0, pitch = 1;
        float lastLeft = 0, lastRight = 0;
        int group = kMasterGroup;
        uint32_t generation = 0;
        bool loop = false, playing = false, paused = false, fresh = true;
    };
    struct Group {
        bool defined = false;
        int parent = -1;
        float snapshotDb = 0, targetDb = 0;
        double rampFramesLeft = 0;
        bool overrideActive = false;
        float overrideDb = 0;
        float gain = 1;  // linear, including every parent, for the block being made
    };
    struct Feedback {
        std::atomic<uint32_t> ended{0};
        std::atomic<int64_t> position{0};
    };

    void Apply(const AudioCommand& c);
    void UpdateGroups(int frames);
    void MixVoice(Voice& v, float* out, int frames);
    void EndVoice(int index);

    int _sampleRate;
    SpscQueue<AudioCommand> _queue{16384};
    std::deque<AudioCommand> _overflow;  // main thread only
    uint64_t _nextSequence = 1;          // main thread only
    std::atomic<uint64_t> _consumed{0};

    std::array<Voice, kMaxVoices> _voices{};  // mixing thread only
    std::array<Group, kMaxGroups> _groups{};  // mixing thread only
    int _groupCount = 1;
    std::unique_ptr<Feedback[]> _feedback;

    std::atomic<long long> _renderedFrames{0}, _deadlineMisses{0}, _clipped{0};
    std::atomic<int> _activeVoices{0};
    std::atomic<float> _peak{0};
    long long _overflows = 0;  // main thread only
};

// Decibels to a linear gain; anything at or below −80 dB is silence.
float DecibelToLinear(float db);

}  // namespace engine
