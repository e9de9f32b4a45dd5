/*
 * Keeps four separate tables, so one name can be both a float and a trigger. A setter stores
 * through Write and raises parameterChangedEvent only after a real change, so listeners already
 * read the new value. Reading an unknown name gives false or zero and adds no entry.
 */
#include "engine/animation/animator.h"

namespace engine {

namespace {
template <class Map>
auto Read(const Map& map, const std::string& name) -> typename Map::mapped_type {
    auto it = map.find(name);
    return it != map.end() ? it->second : typename Map::mapped_type{};
}

// A first write counts as a change even at the default value: SetInteger("x", 0) raises the event
// once, and a repeat does not.
template <class Map, class V>
bool Write(Map& map, const std::string& name, V value) {
    auto [it, inserted] = map.try_emplace(name, value);
    if (!inserted && it->second == value) return false;
    it->second = value;
    return true;
}
}  // namespace

bool Animator::GetBool(const std::string& name) const { return Read(_bools, name); }
void Animator::SetBool(const std::string& name, bool value) {
    if (Write(_bools, name, value)) Changed(name);
}
float Animator::GetFloat(const std::string& name) const { return Read(_floats, name); }
void Animator::SetFloat(const std::string& name, float value) {
    if (Write(_floats, name, value)) Changed(name);
}
int Animator::GetInteger(const std::string& name) const { return Read(_ints, name); }
void Animator::SetInteger(const std::string& name, int value) {
    if (Write(_ints, name, value)) Changed(name);
}
void Animator::SetTrigger(const std::string& name) {
    if (Write(_triggers, name, true)) Changed(name);
}
void Animator::ResetTrigger(const std::string& name) {
    if (Write(_triggers, name, false)) Changed(name);
}
// Clears the trigger without raising the event.
bool Animator::ConsumeTrigger(const std::string& name) {
    auto it = _triggers.find(name);
    if (it == _triggers.end() || !it->second) return false;
    it->second = false;
    return true;
}

}  // namespace engine
