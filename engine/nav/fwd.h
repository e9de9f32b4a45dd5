// Forward declarations of the navigation module.
#pragma once

namespace engine {
class NavMesh;
struct NavIsland;
struct NavSeaArena;
struct NavMeshBuildSettings;
struct NavMeshPath;
struct NavMeshTriangulation;
enum class NavMeshPathStatus;
}  // namespace engine
