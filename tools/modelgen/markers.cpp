// Flat markers drawn on or over the sea: white, so a material's colour tints them.
#include <cmath>

#include "model_kit.h"
#include "models.h"

namespace modelgen {

namespace {

// A ring lying on the sea (y = 0) round the origin.
std::shared_ptr<Mesh> Ring(float inner, float outer, int segments) {
    auto mesh = std::make_shared<Mesh>("unit_highlight");
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * Mathf::kPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2 * Mathf::kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        auto at = [](float r, float a) { return Vector3(r * std::sin(a), 0, r * std::cos(a)); };
        AddDoubleSided(*mesh, Matrix4x4::identity(),
                       {at(inner, a0), at(outer, a0), at(outer, a1), at(inner, a1)},
                       Color::white());
    }
    return mesh;
}

// A thin arrow with a rounded tail, lying in the xy plane and pointing along +y (tip at
// y = 1), so that turned to face down it lies flat on the sea.
std::shared_ptr<Mesh> Arrow() {
    constexpr int kTailSteps = 14;
    constexpr float kShaft = 0.22f, kTail = -0.45f;
    std::vector<Vector2> outline{{0, 1}, {0.6f, 0.2f}, {kShaft, 0.2f}, {kShaft, kTail}};
    for (int i = 1; i < kTailSteps; ++i) {
        float a = -Mathf::kPi * static_cast<float>(i) / kTailSteps;
        outline.push_back({kShaft * std::cos(a), kTail + kShaft * std::sin(a)});
    }
    for (Vector2 p : {Vector2(-kShaft, kTail), Vector2(-kShaft, 0.2f), Vector2(-0.6f, 0.2f)})
        outline.push_back(p);
    auto mesh = std::make_shared<Mesh>("compass_arrow");
    // Drawn in the xz plane, then stood up into the xy plane.
    AddExtrude(*mesh, At(Vector3::zero(), {-90, 0, 0}), outline, 0.15f, Color::white());
    return mesh;
}

}  // namespace

std::vector<NamedModel> Markers() {
    return {{"unit_highlight.glb", Ring(0.8f, 1, 40)}, {"compass_arrow.glb", Arrow()}};
}

}  // namespace modelgen
