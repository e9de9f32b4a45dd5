// Registration of the navigation components with the reflection registry:
//   { "type": "NavMeshSurface", "seaMin": [-60, -60], "seaMax": [60, 60],
//     "agentRadius": 2, "islandLayers": ["Land"] }
#pragma once

namespace engine {

// Registers NavMeshSurface by name; call once at start-up, before reading content.
void RegisterNavTypes();

}  // namespace engine
