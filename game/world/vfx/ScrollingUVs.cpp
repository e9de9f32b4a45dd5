/*
 * Adds rate times frame time to uvOffset each LateUpdate and writes the sum to the shared material
 * through Apply, which SetOffset and OnDestroy use too.
 */
#include "game/world/vfx/ScrollingUVs.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"

namespace varnholt {

void ScrollingUVs::Reflect(engine::Reflector<ScrollingUVs>& r) {
    r.Name("ScrollingUVs")
        .Field("materialIndex", &ScrollingUVs::_materialIndex)
        .Field("uvAnimationRate", &ScrollingUVs::_uvAnimationRate)
        .Field("textureName", &ScrollingUVs::_textureName)
        .Operation("SetOffset", &ScrollingUVs::SetOffset);
}

void ScrollingUVs::Awake() { _renderer = GetComponent<engine::MeshRenderer>(); }

void ScrollingUVs::LateUpdate() {
    // With the default rate of (1, 0), half a second adds (0.5, 0).
    uvOffset += _uvAnimationRate * engine::Time::deltaTime();
    Apply(uvOffset);
}

void ScrollingUVs::OnDestroy() { Apply(engine::Vector2::zero()); }

// Scrolling goes on from the offset given here.
void ScrollingUVs::SetOffset(engine::Vector2 offset) {
    uvOffset = offset;
    Apply(uvOffset);
}

void ScrollingUVs::Apply(engine::Vector2 offset) {
    engine::MeshRenderer* renderer = _renderer.get();
    // A missing renderer or material is skipped, while uvOffset still advances.
    if (!renderer) return;
    if (auto material = renderer->sharedMaterial(_materialIndex))
        material->SetTextureOffset(_textureName, offset);
}

}  // namespace varnholt
