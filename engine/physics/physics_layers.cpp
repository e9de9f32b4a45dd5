/*
 * Keeps one process-wide table of layer names and turns names into indices and bit masks. Lookups
 * scan from slot 0 upwards, so with duplicate names the lowest slot answers, and an empty string
 * marks a slot as free. The table is built on first use.
 */
#include "engine/physics/physics_layers.h"

#include <array>

namespace engine::PhysicsLayers {
namespace {
// The built-in names; slots 3, 6 and 7 stay free for the game like the others after 7.
std::array<std::string, kCount>& Names() {
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
constexpr int kFirstUserLayer = 8;
}  // namespace

int NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[layer];
}

bool SetLayerName(int layer, std::string_view name) {
    if (layer <= 0 || layer >= kCount) return false;
    // An empty name frees the slot again; from slot 8 up GetOrAddLayer can then hand it out.
    Names()[layer] = std::string(name);
    return true;
}

int GetOrAddLayer(std::string_view name) {
    int found = NameToLayer(name);
    // An empty name must leave here, or the loop below would return a slot that still counts as
    // free.
    if (found >= 0 || name.empty()) return found;
    auto& names = Names();
    for (int i = kFirstUserLayer; i < kCount; ++i) {
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    }
    return -1;
}

uint32_t GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void ResetNames() {
    auto& names = Names();
    // Slot 0 is skipped because SetLayerName can't change it.
    for (int i = 1; i < kCount; ++i) names[i].clear();
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

}  // namespace engine::PhysicsLayers
