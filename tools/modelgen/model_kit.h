// Small helpers shared by the model builders.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"

namespace modelgen {

using namespace engine;
using namespace engine::Primitives;

// A small deterministic generator, so models never depend on the game's random source.
struct Lcg {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

inline Color Hex(uint32_t rgb) {
    return Color::FromBytes((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
}

inline Matrix4x4 At(Vector3 p, Vector3 euler = Vector3::zero(), Vector3 scale = Vector3::one()) {
    return Matrix4x4::TRS(p, Quaternion::Euler(euler), scale);
}

inline void Quad(Mesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 inside,
                 Color color) {
    AddFaceOutward(mesh, {a, b, c, d}, inside, color);
}

}  // namespace modelgen
