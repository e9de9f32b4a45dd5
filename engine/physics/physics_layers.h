// Named physics layers (0..31) and masks built from names. Names are process-wide, as project
// settings are; which layers collide is a setting of each PhysicsWorld.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

namespace PhysicsLayers {
inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr uint32_t kAllLayers = 0xffffffffu;

// Index of a named layer, or −1 when no layer has that name.
int NameToLayer(std::string_view name);
// Name of a layer; empty when unnamed or out of range.
std::string LayerToName(int layer);
// Names layer `layer` (1..31; 0 is "Default"); false when out of range.
bool SetLayerName(int layer, std::string_view name);
// The layer named `name`, naming the first free slot after the built-in ones when there is none
// yet; −1 when all are taken.
int GetOrAddLayer(std::string_view name);
// Bit set of the named layers; unknown names add nothing.
uint32_t GetMask(std::initializer_list<std::string_view> names);
// Whether `layer` is in `mask` (a hit mask, a query's mask).
inline bool MaskContains(uint32_t mask, int layer) {
    return layer >= 0 && layer < kCount && (mask >> layer & 1u) != 0;
}
// Back to the built-in names only (tests).
void ResetNames();
}  // namespace PhysicsLayers

// A layer as files name it ("Land"); code reads the index. The name must be known
// (SetLayerName or GetOrAddLayer) before a file naming it is read.
struct PhysicsLayer {
    int index = PhysicsLayers::kDefault;
};

// A set of layers as files name them (["Land", "Target"]); code reads the bits.
struct LayerMask {
    uint32_t bits = 0;
    bool Contains(int layer) const { return PhysicsLayers::MaskContains(bits, layer); }
};

}  // namespace engine
