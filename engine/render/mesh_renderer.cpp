/*
 * Keeps a list of material slots and a parallel list of ownership flags, so a slot is cloned on
 * the first material() call after an assignment and reused from then on.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

std::shared_ptr<Material> MeshRenderer::sharedMaterial(int index) const {
    if (index < 0 || index >= static_cast<int>(_sharedMaterials.size())) return nullptr;
    return _sharedMaterials[index];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, int index) {
    if (index < 0) return;
    if (index >= static_cast<int>(_sharedMaterials.size())) {
        _sharedMaterials.resize(index + 1);
    }
    // The constructor fills a slot without adding a flag, so the flags are levelled with the slots
    // before one is indexed.
    _ownsMaterial.resize(_sharedMaterials.size(), false);
    _sharedMaterials[index] = std::move(material);
    _ownsMaterial[index] = false;
}

std::shared_ptr<Material> MeshRenderer::material(int index) {
    if (index < 0) return nullptr;
    if (index >= static_cast<int>(_sharedMaterials.size())) _sharedMaterials.resize(index + 1);
    _ownsMaterial.resize(_sharedMaterials.size(), false);
    if (!_ownsMaterial[index]) {
        auto& slot = _sharedMaterials[index];
        // An empty slot gets a default material, so a non-negative index does not yield nullptr
        // here.
        slot = slot ? std::make_shared<Material>(*slot) : std::make_shared<Material>();
        _ownsMaterial[index] = true;
    }
    return _sharedMaterials[index];
}

}  // namespace engine
