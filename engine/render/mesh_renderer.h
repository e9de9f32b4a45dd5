// Draws a mesh with materials at its object's placement. `sharedMaterial` is the material as
// assigned (changes reach everyone sharing it); `material` gives this renderer its own copy on
// first use, so changes stay local.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/registered_component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

template <class T>
class Reflector;

class MeshRenderer : public RegisteredComponent<MeshRenderer> {
public:
    static void Reflect(engine::Reflector<MeshRenderer>& r);
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : _mesh(std::move(mesh)) {
        _sharedMaterials.push_back(std::move(material));
    }

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    // One material per renderer is the norm; more than one draws the mesh once per material
    // (an outline or glow pass). Missing slots read as nullptr.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const {
        return _sharedMaterials;
    }
    std::shared_ptr<Material> sharedMaterial(int index = 0) const;
    void SetSharedMaterial(std::shared_ptr<Material> material, int index = 0);
    // This renderer's own copy of material `index` (made on first call).
    std::shared_ptr<Material> material(int index = 0);

    bool visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    // 0..31; cameras draw the layers of their culling mask.
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

private:
    std::shared_ptr<Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _sharedMaterials;
    std::vector<bool> _ownsMaterial;
    bool _visible = true;
    int _layer = 0;
};

}  // namespace engine
