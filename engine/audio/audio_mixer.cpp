/*
 * Builds a mixer from its description and turns volume changes into commands for the core. The
 * constructor resolves names to group indices, for groups first, then parameters and snapshots,
 * and ends by sending one DefineGroup per group. Snapshots keep one volume per group in group
 * order, while a value set on a parameter is stored apart and sent as an override. FromJson checks
 * only the shape of the file; group names that match nothing are dealt with in the constructor.
 */
#include "engine/audio/audio_mixer.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio_engine.h"
#include "engine/audio/mixer_core.h"
#include "engine/core/log.h"

namespace engine {

AudioMixer::AudioMixer(AudioEngine& engine, const AudioMixerDesc& desc)
    : _engine(engine), _name(desc.name) {
    std::vector<AudioMixerDesc::Group> groups = desc.groups;
    // There is at least one group from here on, which masterGroup() and the parent fallback to
    // index 0 rely on.
    if (groups.empty()) groups.push_back({"Master", ""});
    for (size_t i = 0; i < groups.size(); ++i) {
        auto g = std::make_unique<AudioMixerGroup>();
        g->_name = groups[i].name;
        g->_mixer = this;
        g->_parent = -1;
        if (i > 0) {
            g->_parent = 0;
            // Only earlier groups can be parents, so the tree has no cycles and the parent's path
            // is already built. With Master, Music, and Drums under Music, Drums gets parent 1 and
            // the path "Master/Music/Drums". If earlier groups share a name, the last of them
            // wins.
            for (size_t p = 0; p < i; ++p)
                if (_groups[p]->_name == groups[i].parent) g->_parent = int(p);
            // Index 0 may be a real match or the fallback; comparing names tells them apart, so
            // naming the master as parent gives no warning.
            if (!groups[i].parent.empty() && _groups[g->_parent]->_name != groups[i].parent)
                Log::Warning("audio: mixer '" + _name + "': group '" + g->_name +
                             "' has unknown parent '" + groups[i].parent + "', using master");
        }
        g->_path = g->_parent < 0 ? g->_name : _groups[g->_parent]->_path + "/" + g->_name;
        g->_core = engine.AllocateGroup();
        _groups.push_back(std::move(g));
    }
    for (auto& p : desc.parameters) {
        int found = -1;
        for (size_t i = 0; i < _groups.size(); ++i)
            if (_groups[i]->_name == p.group) found = int(i);
        // The parameter is dropped, so SetFloat, GetFloat and ClearFloat return false for its
        // name.
        if (found < 0) {
            Log::Warning("audio: mixer '" + _name + "': parameter '" + p.name +
                         "' names unknown group '" + p.group + "'");
            continue;
        }
        _parameters.push_back({p.name, found});
    }
    for (auto& s : desc.snapshots) {
        auto snap = std::make_unique<AudioMixerSnapshot>();
        snap->_name = s.name;
        snap->_mixer = this;
        // Sized to the groups so that index i means the same group in both lists. A snapshot entry
        // naming an unknown group is ignored without a warning.
        snap->_volumesDb.assign(_groups.size(), 0.f);
        for (auto& [group, db] : s.volumesDb)
            for (size_t i = 0; i < _groups.size(); ++i)
                if (_groups[i]->_name == group) snap->_volumesDb[i] = db;
        _snapshots.push_back(std::move(snap));
    }
    // _current must point at a snapshot, since GetFloat and the loop below read through it.
    if (_snapshots.empty()) {
        auto snap = std::make_unique<AudioMixerSnapshot>();
        snap->_name = "Snapshot";
        snap->_mixer = this;
        snap->_volumesDb.assign(_groups.size(), 0.f);
        _snapshots.push_back(std::move(snap));
    }
    _current = _snapshots.front().get();
    // A parent's index is lower than its children's, so the core receives each parent's definition
    // first.
    for (size_t i = 0; i < _groups.size(); ++i) {
        AudioCommand c;
        c.op = AudioOp::DefineGroup;
        c.index = _groups[i]->_core;
        c.parent =
            _groups[i]->_parent < 0 ? MixerCore::kMasterGroup : _groups[_groups[i]->_parent]->_core;
        c.value = _current->_volumesDb[i];
        engine.Send(c);
    }
}

// A plain substring test: "Music" finds "Master/Music" and also "Master/Music/Drums", and an empty
// string finds every group.
std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : _groups)
        if (g->_path.find(subPath) != std::string::npos) out.push_back(g.get());
    return out;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (auto& s : _snapshots)
        if (s->_name == name) return s.get();
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (auto& p : _parameters)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto* p = const_cast<Parameter*>(FindParameter(name));
    if (!p) return false;
    // Converting a loudness of zero to decibels gives minus infinity; that, like NaN, is sent as
    // −144 dB.
    if (!std::isfinite(value)) value = -144.f;
    p->set = true;
    p->value = value;
    AudioCommand c;
    c.op = AudioOp::GroupOverride;
    c.index = _groups[p->group]->_core;
    c.flag = true;
    c.value = value;
    _engine.Send(c);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    // Without an override this is the current snapshot's target, even while a ramp towards it is
    // still running.
    value = p->set ? p->value : _current->_volumesDb[p->group];
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto* p = const_cast<Parameter*>(FindParameter(name));
    if (!p) return false;
    // From here GetFloat reports the snapshot's volume again; the command below lifts the override
    // in the core.
    p->set = false;
    AudioCommand c;
    c.op = AudioOp::GroupOverride;
    c.index = _groups[p->group]->_core;
    c.flag = false;
    _engine.Send(c);
    return true;
}

void AudioMixer::TransitionTo(AudioMixerSnapshot& snapshot, float seconds) {
    // Switches at once, not when the ramp ends. Ramps also go to groups with an override, whose
    // parameters stay set.
    _current = &snapshot;
    for (size_t i = 0; i < _groups.size(); ++i) {
        AudioCommand c;
        c.op = AudioOp::GroupRamp;
        c.index = _groups[i]->_core;
        c.value = snapshot._volumesDb[i];
        // A negative time counts as zero, and so does NaN, because the comparison inside max then
        // fails and keeps 0.
        c.seconds = std::max(0.f, seconds);
        _engine.Send(c);
    }
}

void AudioMixerSnapshot::TransitionTo(float seconds) { _mixer->TransitionTo(*this, seconds); }

bool AudioMixerDesc::FromJson(const std::string& text, AudioMixerDesc& out, std::string& error) {
    using nlohmann::json;
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Builds messages such as "/groups/2/name: expected a string" for a third group without a
    // name.
    auto fail = [&](const std::string& pointer, const std::string& what) {
        error = pointer + ": " + what;
        return false;
    };
    // Cleared only once the text has parsed. A later failure leaves it partly filled, so use it
    // only when true is returned.
    out = AudioMixerDesc{};
    if (doc.contains("name")) {
        if (!doc["name"].is_string()) return fail("/name", "expected a string");
        out.name = doc["name"].get<std::string>();
    }
    // Stricter than the constructor, which accepts a description without groups and adds a master.
    if (!doc.contains("groups") || !doc["groups"].is_array() || doc["groups"].empty())
        return fail("/groups", "expected a non-empty array");
    for (size_t i = 0; i < doc["groups"].size(); ++i) {
        const json& g = doc["groups"][i];
        std::string at = "/groups/" + std::to_string(i);
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string())
            return fail(at + "/name", "expected a string");
        Group group{g["name"].get<std::string>(), ""};
        if (g.contains("parent")) {
            if (!g["parent"].is_string()) return fail(at + "/parent", "expected a string");
            group.parent = g["parent"].get<std::string>();
        }
        out.groups.push_back(std::move(group));
    }
    if (doc.contains("exposedParameters")) {
        const json& ps = doc["exposedParameters"];
        if (!ps.is_array()) return fail("/exposedParameters", "expected an array");
        for (size_t i = 0; i < ps.size(); ++i) {
            std::string at = "/exposedParameters/" + std::to_string(i);
            if (!ps[i].is_object() || !ps[i].contains("name") || !ps[i]["name"].is_string())
                return fail(at + "/name", "expected a string");
            if (!ps[i].contains("group") || !ps[i]["group"].is_string())
                return fail(at + "/group", "expected a string");
            out.parameters.push_back(
                {ps[i]["name"].get<std::string>(), ps[i]["group"].get<std::string>()});
        }
    }
    if (doc.contains("snapshots")) {
        const json& ss = doc["snapshots"];
        if (!ss.is_array()) return fail("/snapshots", "expected an array");
        for (size_t i = 0; i < ss.size(); ++i) {
            std::string at = "/snapshots/" + std::to_string(i);
            if (!ss[i].is_object() || !ss[i].contains("name") || !ss[i]["name"].is_string())
                return fail(at + "/name", "expected a string");
            Snapshot snap{ss[i]["name"].get<std::string>(), {}};
            if (ss[i].contains("volumesDb")) {
                const json& vs = ss[i]["volumesDb"];
                if (!vs.is_object()) return fail(at + "/volumesDb", "expected an object");
                for (auto it = vs.begin(); it != vs.end(); ++it) {
                    if (!it.value().is_number())
                        return fail(at + "/volumesDb/" + it.key(), "expected a number");
                    snap.volumesDb.emplace_back(it.key(), it.value().get<float>());
                }
            }
            out.snapshots.push_back(std::move(snap));
        }
    }
    return true;
}

}  // namespace engine
