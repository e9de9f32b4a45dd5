// glTF 2.0 models (.gltf with embedded or side buffers, or binary .glb) as engine meshes.
//
// glTF is right-handed; the engine is left-handed. Reading mirrors x and reverses each
// triangle's winding, writing does the reverse, so a written mesh reads back unchanged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

// Every triangle primitive of the default scene's nodes, placed by the node transforms, merged
// into one mesh. Vertex colours (COLOR_0) are multiplied by the primitive material's base
// colour; missing normals are made per face. nullptr and an error (file and reason) when the
// file cannot be read or holds no triangles.
std::shared_ptr<Mesh> LoadGltfMesh(const std::string& path, std::string* error = nullptr);
// The same from the file's bytes; `path` names it (".glb" for binary) and places side files.
// Nesting deeper than the engine's JSON reader accepts is refused before anything is parsed.
std::shared_ptr<Mesh> LoadGltfMeshFromMemory(const std::vector<uint8_t>& bytes,
                                             const std::string& path, std::string* error = nullptr);

// One node with one mesh of one primitive: positions, normals, colours (normalised bytes),
// texture coordinates and 32-bit indices. `.glb` paths are written binary. False on failure.
bool SaveGltfMesh(const Mesh& mesh, const std::string& path, std::string* error = nullptr);

// Loads once per path and shares the mesh afterwards (the copy is kept while anyone holds it).
std::shared_ptr<Mesh> LoadModel(const std::string& path);

}  // namespace engine
