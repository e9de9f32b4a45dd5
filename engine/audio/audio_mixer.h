// Authored mixers: named groups in a tree under the mixer's own master, decibel volumes,
// exposed parameters (a name for one group's volume) and snapshots (a volume for every group)
// with timed transitions. Main thread only; every change reaches the mixing thread as commands.
//
// An exposed parameter set with SetFloat overrides what snapshots say for its group until
// ClearFloat. Every mixer's master routes into the device output.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AudioEngine;
class AudioMixer;

struct AudioMixerDesc {
    struct Group {
        std::string name;
        std::string parent;  // empty: the mixer's master (the first group has none)
    };
    struct Parameter {
        std::string name;
        std::string group;
    };
    struct Snapshot {
        std::string name;
        std::vector<std::pair<std::string, float>> volumesDb;  // group name → dB; others 0 dB
    };
    std::string name;
    std::vector<Group> groups;  // the first is the master
    std::vector<Parameter> parameters;
    std::vector<Snapshot> snapshots;  // the first is where the mixer starts

    // Reads the JSON form; false with `error` (and the JSON pointer of the fault).
    static bool FromJson(const std::string& text, AudioMixerDesc& out, std::string& error);
};

class AudioMixerGroup {
public:
    const std::string& name() const { return _name; }
    // Names from the master down, joined by '/': "Master/Soundtrack".
    const std::string& path() const { return _path; }
    AudioMixer* audioMixer() const { return _mixer; }
    int coreIndex() const { return _core; }

private:
    friend class AudioMixer;
    std::string _name, _path;
    AudioMixer* _mixer = nullptr;
    int _core = 0;
    int _parent = -1;  // index in the mixer's groups
};

class AudioMixerSnapshot {
public:
    const std::string& name() const { return _name; }
    AudioMixer* audioMixer() const { return _mixer; }
    // Moves every group's volume to this snapshot's over `seconds`, linearly in decibels.
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;
    std::string _name;
    AudioMixer* _mixer = nullptr;
    std::vector<float> _volumesDb;  // one per group
};

class AudioMixer {
public:
    AudioMixer(AudioEngine& engine, const AudioMixerDesc& desc);
    AudioMixer(const AudioMixer&) = delete;

    const std::string& name() const { return _name; }
    AudioMixerGroup* masterGroup() const { return _groups.front().get(); }
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return _groups; }
    // Groups whose path contains `subPath`, in definition order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    AudioMixerSnapshot* currentSnapshot() const { return _current; }

    // Exposed parameters, in decibels. False when no parameter has that name.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool ClearFloat(std::string_view name);

private:
    friend class AudioMixerSnapshot;
    struct Parameter {
        std::string name;
        int group;
        bool set = false;
        float value = 0;
    };
    void TransitionTo(AudioMixerSnapshot& snapshot, float seconds);
    const Parameter* FindParameter(std::string_view name) const;

    AudioEngine& _engine;
    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> _snapshots;
    std::vector<Parameter> _parameters;
    AudioMixerSnapshot* _current = nullptr;
};

}  // namespace engine
