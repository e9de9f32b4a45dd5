// The navigation mesh of an arena as the arena's file declares it: the sea rectangle, the agent
// radius and the layers whose static colliders are land. When the scene comes alive (Start,
// after every object of the file is switched on) it builds the mesh from the island footprints
// of those colliders and makes it the active mesh; switched off or destroyed, it stops being
// active. Build once per arena load; moving the land later does not rebuild it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics_layers.h"

namespace engine {

template <class T>
class Reflector;

class NavMeshSurface : public Component {
public:
    // Before the components that plan paths in their own Start.
    static constexpr int kExecutionOrder = -100;
    static void Reflect(Reflector<NavMeshSurface>& r);

    NavMeshSurface();
    ~NavMeshSurface() override;

    // The built mesh, or null before the build or when it failed (see buildError).
    NavMesh* navMesh() const { return _mesh.get(); }
    const std::string& buildError() const { return _buildError; }
    // Builds from the colliders switched on now; active when this component is switched on.
    // False (logged) when the build fails; the old mesh is then kept.
    bool Build();

    NavSeaArena Arena() const;
    NavMeshBuildSettings Settings() const;
    Vector2 seaMin() const { return _seaMin; }
    Vector2 seaMax() const { return _seaMax; }
    float seaHeight() const { return _seaHeight; }
    float agentRadius() const { return _agentRadius; }
    float cellSize() const { return _cellSize; }
    uint32_t islandLayers() const { return _islandLayers.bits; }
    // For surfaces made in code; they take effect at the next build.
    void SetSea(Vector2 seaMin, Vector2 seaMax, float seaHeight = 0);
    void SetAgentRadius(float radius) { _agentRadius = radius; }
    void SetCellSize(float size) { _cellSize = size; }
    void SetIslandLayers(uint32_t mask) { _islandLayers.bits = mask; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _seaMin{-50, -50};  // (x, z)
    Vector2 _seaMax{50, 50};
    float _seaHeight = 0;
    float _agentRadius = 1;
    float _cellSize = 0.5f;
    float _maxEdgeLength = 12;
    int _circleSegments = 32;
    LayerMask _islandLayers;
    std::unique_ptr<NavMesh> _mesh;
    std::string _buildError;
};

}  // namespace engine
