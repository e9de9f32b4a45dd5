/*
 * Turns a component's authored sea and land settings into a navigation mesh and decides when that
 * mesh is the active one. Start runs Build, which gathers the island footprints through Arena, the
 * sizes through Settings, and passes both to NavMesh::Build. The component owns the result, while
 * the active mesh is a shared pointer that does not own it. Switching the component on or off
 * therefore only sets or clears that pointer, without rebuilding.
 */
#include "engine/nav/nav_mesh_surface.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/nav/nav_islands.h"
#include "engine/nav/nav_types.h"
#include "engine/physics/physics_reflection.h"

namespace engine {

// The argument's type picks the overload and its value is ignored. The table is static because the
// returned span points into it.
std::span<const EnumName<NavMeshPathStatus>> EnumNames(NavMeshPathStatus) {
    static constexpr EnumName<NavMeshPathStatus> names[] = {
        {"PathComplete", NavMeshPathStatus::PathComplete},
        {"PathPartial", NavMeshPathStatus::PathPartial},
        {"PathInvalid", NavMeshPathStatus::PathInvalid}};
    return names;
}

// The strings are the keys content files use, so renaming one breaks existing files.
void NavMeshSurface::Reflect(Reflector<NavMeshSurface>& r) {
    r.Name("NavMeshSurface")
        .Field("seaMin", &NavMeshSurface::_seaMin)
        .Field("seaMax", &NavMeshSurface::_seaMax)
        .Field("seaHeight", &NavMeshSurface::_seaHeight)
        .Field("agentRadius", &NavMeshSurface::_agentRadius)
        .Field("cellSize", &NavMeshSurface::_cellSize)
        .Field("maxEdgeLength", &NavMeshSurface::_maxEdgeLength)
        .Field("circleSegments", &NavMeshSurface::_circleSegments)
        .Field("islandLayers", &NavMeshSurface::_islandLayers);
}

void RegisterNavTypes() { RegisterType<NavMeshSurface>(); }

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;  // the mesh clears itself as the active one

void NavMeshSurface::SetSea(Vector2 seaMin, Vector2 seaMax, float seaHeight) {
    _seaMin = seaMin;
    _seaMax = seaMax;
    _seaHeight = seaHeight;
}

// Footprints are collected afresh on each call, so the result reflects the colliders at that
// moment.
NavSeaArena NavMeshSurface::Arena() const {
    NavSeaArena arena;
    arena.seaMin = _seaMin;
    arena.seaMax = _seaMax;
    arena.seaHeight = _seaHeight;
    arena.islands = CollectIslandFootprints(gameObject()->world(), _islandLayers.bits, _seaHeight,
                                            std::max(_circleSegments, 3));
    return arena;
}

// The start search distance keeps its default of 0, so the mesh derives it from the agent radius.
NavMeshBuildSettings NavMeshSurface::Settings() const {
    NavMeshBuildSettings settings;
    settings.agentRadius = _agentRadius;
    settings.cellSize = _cellSize;
    settings.maxEdgeLength = _maxEdgeLength;
    return settings;
}

bool NavMeshSurface::Build() {
    std::string error;
    // Built into a local first, so a failure leaves the old mesh and its active state alone.
    std::unique_ptr<NavMesh> mesh = NavMesh::Build(Arena(), Settings(), &error);
    if (!mesh) {
        _buildError = error.empty() ? std::string("the navigation mesh could not be built") : error;
        Log::Error("NavMeshSurface on '" + gameObject()->name() + "': " + _buildError);
        return false;
    }
    _buildError.clear();
    _mesh = std::move(mesh);  // the old mesh, if active, stops being so as it goes
    if (isActiveAndEnabled()) NavMesh::SetActive(_mesh.get());
    return true;
}

void NavMeshSurface::Start() { Build(); }

// Before Start has built a mesh there is nothing to activate; Build does it then.
void NavMeshSurface::OnEnable() {
    if (_mesh) NavMesh::SetActive(_mesh.get());
}

void NavMeshSurface::OnDisable() {
    // The comparison keeps this from clearing a mesh that another surface has since made active.
    if (_mesh && NavMesh::active() == _mesh.get()) NavMesh::SetActive(nullptr);
}

}  // namespace engine
