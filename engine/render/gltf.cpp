/*
 * Converts between glTF files and the engine's Mesh. Loading reads the bytes, checks how deep the
 * JSON nests before the parser sees it, then walks the scene's nodes and flattens their triangle
 * primitives into one mesh, with node transforms and material colours baked into the vertices.
 * Geometry is gathered in glTF's right-handed space and mirrored to left-handed once at the end;
 * saving applies the same mirror in reverse. The first error text set during the walk stops
 * further appending and makes the load return null. LoadModel adds a cache by path on top.
 */
#include "engine/render/gltf.h"

#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "engine/assets/content_file.h"
#include "engine/assets/value.h"
#include "engine/core/log.h"
#include "engine/system/file_io.h"

namespace engine {

namespace {

// Reads element `index` of an accessor as up to 4 floats (normalised integers scaled to 0..1).
bool ReadElement(const tinygltf::Model& model, const tinygltf::Accessor& accessor, size_t index,
                 float out[4], int& components) {
    // An accessor without a buffer view holds -1 here, so it counts as unreadable. All indices
    // come from the file and are checked before they are used.
    if (accessor.bufferView < 0 ||
        accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
        return false;
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return false;
    const tinygltf::Buffer& buffer = model.buffers[view.buffer];
    components = tinygltf::GetNumComponentsInType(accessor.type);
    int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (components <= 0 || components > 4 || size <= 0) return false;
    // Interleaved data has a stride larger than the element. When no positive stride is reported,
    // elements are taken as tightly packed, so three floats step by 12 bytes.
    size_t stride = accessor.ByteStride(view) > 0 ? accessor.ByteStride(view)
                                                  : static_cast<size_t>(components * size);
    // With a view at 100, an accessor offset of 12, a stride of 24 and index 2, the element starts
    // at 100 + 12 + 48 = 160. A float triple then needs the buffer to hold at least 172 bytes.
    size_t offset = view.byteOffset + accessor.byteOffset + index * stride;
    if (offset + static_cast<size_t>(components * size) > buffer.data.size()) return false;
    const unsigned char* p = buffer.data.data() + offset;
    for (int c = 0; c < components; ++c) {
        const unsigned char* q = p + c * size;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&out[c], q, 4); break;
            // 255 becomes 1.0 and 51 becomes 0.2.
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: out[c] = *q / 255.0f; break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                // Copied rather than read through a cast pointer, since the bytes may not be
                // aligned for a 16-bit load.
                std::memcpy(&v, q, 2);
                out[c] = v / 65535.0f;
                break;
            }
            // Signed and 32-bit integer components are refused, and the caller decides whether
            // that is an error or a missing attribute.
            default: return false;
        }
    }
    return true;
}

// Integer counterpart of ReadElement: the same bounds checks, but the value is widened to 32 bits
// unscaled, because an index of 255 must stay 255. Accepts the three unsigned types only.
bool ReadIndex(const tinygltf::Model& model, const tinygltf::Accessor& accessor, size_t index,
               uint32_t& out) {
    if (accessor.bufferView < 0 ||
        accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
        return false;
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return false;
    const tinygltf::Buffer& buffer = model.buffers[view.buffer];
    int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    if (size <= 0) return false;
    size_t stride = accessor.ByteStride(view) > 0 ? accessor.ByteStride(view) : size;
    size_t offset = view.byteOffset + accessor.byteOffset + index * stride;
    if (offset + size > buffer.data.size()) return false;
    const unsigned char* p = buffer.data.data() + offset;
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: out = *p; return true;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t v;
            std::memcpy(&v, p, 2);
            out = v;
            return true;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&out, p, 4); return true;
        default: return false;
    }
}

// Local transform of a node. A full 16-number matrix wins over separate translation, rotation and
// scale; parts absent from the file keep the starting values set here.
Matrix4x4 NodeMatrix(const tinygltf::Node& node) {
    Matrix4x4 m;
    if (node.matrix.size() == 16) {
        // Both sides are indexed column first, so the x translation, element 12 in the file, lands
        // in m[3][0].
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) m.m[c][r] = static_cast<float>(node.matrix[c * 4 + r]);
        return m;
    }
    Vector3 t, s = Vector3::one();
    Quaternion q;
    if (node.translation.size() == 3)
        t = Vector3(float(node.translation[0]), float(node.translation[1]),
                    float(node.translation[2]));
    if (node.scale.size() == 3)
        s = Vector3(float(node.scale[0]), float(node.scale[1]), float(node.scale[2]));
    // glTF stores quaternions as x, y, z, w, and the parts are handed over in that order.
    if (node.rotation.size() == 4)
        q = Quaternion(float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]),
                       float(node.rotation[3]));
    return Matrix4x4::TRS(t, q, s);
}

// Appends one primitive in glTF's own (right-handed) space; mirrored afterwards.
bool AppendPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                     const Matrix4x4& m, Mesh& mesh, std::string& error) {
    // Points, lines, strips and fans are skipped without an error, so a model mixing them with
    // triangles still loads. A mode of -1 means unset and is treated as triangles, the glTF
    // default.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) return true;
    // Gives null both for an absent attribute and for an accessor index out of range, so either
    // one falls back to the defaults below. Only positions are mandatory.
    auto attribute = [&](const char* name) -> const tinygltf::Accessor* {
        auto it = primitive.attributes.find(name);
        if (it == primitive.attributes.end() || it->second < 0 ||
            it->second >= static_cast<int>(model.accessors.size()))
            return nullptr;
        return &model.accessors[it->second];
    };
    const tinygltf::Accessor* positions = attribute("POSITION");
    if (!positions) {
        error = "a primitive has no positions";
        return false;
    }
    const tinygltf::Accessor* normals = attribute("NORMAL");
    const tinygltf::Accessor* colors = attribute("COLOR_0");
    const tinygltf::Accessor* uvs = attribute("TEXCOORD_0");
    Color tint = Color::white();
    if (primitive.material >= 0 && primitive.material < static_cast<int>(model.materials.size())) {
        const auto& f = model.materials[primitive.material].pbrMetallicRoughness.baseColorFactor;
        if (f.size() == 4) tint = Color(float(f[0]), float(f[1]), float(f[2]), float(f[3]));
    }
    // Normals need the inverse transpose to stay perpendicular under uneven scale: stretching x by
    // 2 must halve the x part of a normal, not double it.
    Matrix4x4 normalMatrix = m.inverse().transpose();
    // Taken before any vertex is added. Indices in the file count from the start of their
    // primitive, so with 100 vertices already in the mesh, index 3 becomes 103.
    auto base = static_cast<uint32_t>(mesh.vertices().size());
    auto& vertices = mesh.editVertices();
    for (size_t i = 0; i < positions->count; ++i) {
        float v[4] = {0, 0, 0, 1};
        int n = 0;
        MeshVertex vertex;
        // A failure here leaves the vertices added so far in the mesh; the loader drops the whole
        // mesh when an error is set.
        if (!ReadElement(model, *positions, i, v, n) || n != 3) {
            error = "unreadable positions";
            return false;
        }
        vertex.position = m.MultiplyPoint3x4(Vector3(v[0], v[1], v[2]));
        // The component count is tested after the read because ReadElement sets it. An unreadable
        // normal leaves the vertex with its default one and does not fail the load.
        if (normals && ReadElement(model, *normals, i, v, n) && n == 3)
            vertex.normal = normalMatrix.MultiplyVector(Vector3(v[0], v[1], v[2])).normalized();
        Color c = Color::white();
        float col[4] = {1, 1, 1, 1};
        // Colours may have three or four components; without a fourth, alpha is 1. The result is
        // multiplied by the material's base colour, so 0.5 in both gives 0.25.
        if (colors && ReadElement(model, *colors, i, col, n))
            c = Color(col[0], col[1], col[2], n == 4 ? col[3] : 1.0f);
        vertex.color = Color32::From(c * tint);
        if (uvs && ReadElement(model, *uvs, i, v, n) && n == 2) vertex.uv = Vector2(v[0], v[1]);
        vertices.push_back(vertex);
    }
    auto& indices = mesh.editIndices();
    size_t first = indices.size();
    if (primitive.indices >= 0 && primitive.indices < static_cast<int>(model.accessors.size())) {
        const tinygltf::Accessor& accessor = model.accessors[primitive.indices];
        for (size_t i = 0; i < accessor.count; ++i) {
            uint32_t index = 0;
            // Checked against this primitive's own vertex count, before the base is added; a bad
            // index would otherwise point into another primitive's vertices or past the end.
            if (!ReadIndex(model, accessor, i, index) || index >= positions->count) {
                error = "an index is unreadable or out of range";
                return false;
            }
            indices.push_back(base + index);
        }
    } else {
        // Without an index accessor, the vertices form triangles in the order they are stored.
        for (uint32_t i = 0; i < positions->count; ++i) indices.push_back(base + i);
    }
    // Drops an incomplete last triangle: 8 new indices are cut to 6. Counting from `first` leaves
    // earlier primitives alone and keeps the total a multiple of 3, which the winding swap in the
    // loader relies on.
    indices.resize(first + (indices.size() - first) / 3 * 3);
    if (!normals) {
        // Per-face normals: right-handed, so cross(b − a, c − a) points out.
        for (size_t i = first; i + 2 < indices.size(); i += 3) {
            // Positions are already transformed by the node matrix, so these normals need no
            // further transform. A vertex shared by several triangles ends up with the normal of
            // the last one.
            Vector3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                    c = vertices[indices[i + 2]].position;
            Vector3 n = Vector3::Cross(b - a, c - a).normalized();
            for (int k = 0; k < 3; ++k) vertices[indices[i + k]].normal = n;
        }
    }
    return true;
}

// Depth-first walk that carries the accumulated transform down to the children. The depth limit
// ends the recursion even when nodes refer back to each other; nodes below it are left out
// silently.
void AppendNode(const tinygltf::Model& model, int nodeIndex, const Matrix4x4& parent, Mesh& mesh,
                std::string& error, int depth) {
    if (nodeIndex < 0 || nodeIndex >= static_cast<int>(model.nodes.size()) || depth > 64) return;
    const tinygltf::Node& node = model.nodes[nodeIndex];
    // Parent on the left: a vertex goes through the node's own transform first, then through its
    // ancestors'.
    Matrix4x4 m = parent * NodeMatrix(node);
    if (node.mesh >= 0 && node.mesh < static_cast<int>(model.meshes.size()))
        for (const auto& primitive : model.meshes[node.mesh].primitives)
            if (error.empty()) AppendPrimitive(model, primitive, m, mesh, error);
    for (int child : node.children) AppendNode(model, child, m, mesh, error, depth + 1);
}

// Case-sensitive, so ".GLB" does not match ".glb". The length test comes first because the
// subtraction would wrap around for a short string.
bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// How deep arrays and objects nest, up to `limit` (a scan, no recursion): the glTF reader
// recurses per level and would run out of stack on a hostile file.
bool NestsDeeperThan(std::string_view json, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        char c = json[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string. Brackets
            // inside strings must not count as nesting.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" returns true at the third bracket, and the rest is not
            // scanned.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The JSON chunk of a binary file; empty when there is none.
std::string_view JsonChunkOf(const std::vector<uint8_t>& bytes) {
    // A binary file starts with a 12-byte header and an 8-byte chunk header, so the JSON begins at
    // byte 20 and its length is stored at byte 12.
    if (bytes.size() < 20) return {};
    uint32_t length = 0;
    std::memcpy(&length, bytes.data() + 12, 4);
    // The subtraction cannot wrap after the size test above. The returned view points into `bytes`
    // and must not outlive it.
    if (length > bytes.size() - 20) return {};
    return std::string_view(reinterpret_cast<const char*>(bytes.data()) + 20, length);
}

// Side buffers and images are content too: read the same way, and only from the model's folder.
tinygltf::FsCallbacks ContentFiles(std::string& folder) {
    tinygltf::FsCallbacks fs{};
    fs.FileExists = [](const std::string& path, void*) { return FileIO::Exists(path); };
    // Paths are taken literally, with no expansion of variables or home folders.
    fs.ExpandFilePath = [](const std::string& path, void*) { return path; };
    fs.ReadWholeFile = [](std::vector<unsigned char>* out, std::string* err,
                          const std::string& path, void* folder) {
        std::string why;
        if (ReadContentFile(*static_cast<std::string*>(folder), path, *out, why)) return true;
        if (err) *err += why + "\n";
        return false;
    };
    fs.WriteWholeFile = [](std::string* err, const std::string&, const std::vector<unsigned char>&,
                           void*) {
        if (err) *err += "a model is never written while it is read\n";
        return false;
    };
    // The callbacks receive the folder through this pointer, so the caller's string must outlive
    // the loader that uses them.
    fs.user_data = &folder;
    return fs;
}
}  // namespace

std::shared_ptr<Mesh> LoadGltfMesh(const std::string& path, std::string* error) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadContentFile("", path, bytes, why)) {
        if (error) *error = why;
        return nullptr;
    }
    return LoadGltfMeshFromMemory(bytes, path, error);
}

// The path is not opened here: it selects binary or text by its ending, gives the folder for side
// files, names the mesh and prefixes error messages.
std::shared_ptr<Mesh> LoadGltfMeshFromMemory(const std::vector<uint8_t>& bytes,
                                             const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Mesh> {
        if (error) *error = path + ": " + why;
        return nullptr;
    };
    bool binary = EndsWith(path, ".glb");
    std::string_view json =
        binary ? JsonChunkOf(bytes)
               : std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Must run before the loader, whose recursion it guards. A binary file without a usable JSON
    // chunk gives an empty view, passes this test and is left to the loader to judge.
    if (NestsDeeperThan(json, kMaxJsonDepth)) return fail("nesting too deep");
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent, so "a.gltf" looks for its side files in "." while
    // "models/a.gltf" uses "models".
    if (folder.empty()) folder = ".";
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks(ContentFiles(folder));
    tinygltf::Model model;
    std::string err, warn;
    bool ok = binary ? loader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(),
                                                   static_cast<unsigned>(bytes.size()), folder)
                     : loader.LoadASCIIFromString(&model, &err, &warn, json.data(),
                                                  static_cast<unsigned>(json.size()), folder);
    if (!ok) return fail(err.empty() ? "not a readable glTF file" : err);
    auto mesh = std::make_shared<Mesh>(path);
    std::string why;
    // A negative default scene means the file names none; the first one is used then.
    int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (sceneIndex < static_cast<int>(model.scenes.size())) {
        for (int node : model.scenes[sceneIndex].nodes)
            AppendNode(model, node, Matrix4x4::identity(), *mesh, why, 0);
    } else {
        for (size_t i = 0; i < model.nodes.size(); ++i)
            AppendNode(model, static_cast<int>(i), Matrix4x4::identity(), *mesh, why, 0);
    }
    if (!why.empty()) return fail(why);
    // Also reached when the file holds nothing but skipped primitive kinds, such as lines.
    if (mesh->indices().empty()) return fail("no triangles");
    // Right-handed to left-handed: mirror x, which also turns the winding around.
    for (auto& v : mesh->editVertices()) {
        v.position.x = -v.position.x;
        v.normal.x = -v.normal.x;
    }
    auto& indices = mesh->editIndices();
    // Mirroring one axis would turn the triangles inside out, so (0, 1, 2) becomes (0, 2, 1) to
    // keep the front faces in front.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    mesh->MarkChanged();
    return mesh;
}

// Writes one node with one primitive and one material. Undoes the loader's conversion by the same
// two steps, negated x and swapped winding, each of which is its own inverse.
bool SaveGltfMesh(const Mesh& mesh, const std::string& path, std::string* error) {
    if (mesh.vertices().empty() || mesh.indices().empty()) {
        if (error) *error = "empty mesh";
        return false;
    }
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "varnholt modelgen";
    size_t n = mesh.vertices().size();
    std::vector<float> positions, normals, uvs;
    std::vector<uint8_t> colors;
    // Starts inverted so that the first vertex sets both bounds. They are taken from the mirrored
    // positions: x from 1 to 3 in the mesh is stored as -3 to -1.
    Vector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
    for (const MeshVertex& v : mesh.vertices()) {
        Vector3 p(-v.position.x, v.position.y, v.position.z);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
        positions.insert(positions.end(), {p.x, p.y, p.z});
        normals.insert(normals.end(), {-v.normal.x, v.normal.y, v.normal.z});
        colors.insert(colors.end(), {v.color.r, v.color.g, v.color.b, v.color.a});
        uvs.insert(uvs.end(), {v.uv.x, v.uv.y});
    }
    // A copy, because the winding is changed for the file while the mesh stays const.
    std::vector<uint32_t> indices = mesh.indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);

    tinygltf::Buffer buffer;
    // Adds one array to the shared buffer as its own view and returns the view's index. The start
    // is padded to a multiple of 4, as accessors of 4-byte components need aligned offsets: after
    // 5 bytes the next view starts at 8.
    auto append = [&](const void* data, size_t bytes, int target) {
        while (buffer.data.size() % 4) buffer.data.push_back(0);
        tinygltf::BufferView view;
        // Refers to the single buffer, which is added to the model only once all data has been
        // appended.
        view.buffer = 0;
        view.byteOffset = buffer.data.size();
        view.byteLength = bytes;
        view.target = target;
        const auto* p = static_cast<const unsigned char*>(data);
        buffer.data.insert(buffer.data.end(), p, p + bytes);
        model.bufferViews.push_back(view);
        return static_cast<int>(model.bufferViews.size() - 1);
    };
    auto accessor = [&](int view, int componentType, int type, size_t count, bool normalized) {
        tinygltf::Accessor a;
        a.bufferView = view;
        a.componentType = componentType;
        a.type = type;
        a.count = count;
        a.normalized = normalized;
        model.accessors.push_back(a);
        return static_cast<int>(model.accessors.size() - 1);
    };
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    int pos = accessor(append(positions.data(), positions.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER),
                       TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, n, false);
    // glTF requires bounds on the position accessor. It is reached by index because adding
    // accessors can move the earlier ones in memory.
    model.accessors[pos].minValues = {lo.x, lo.y, lo.z};
    model.accessors[pos].maxValues = {hi.x, hi.y, hi.z};
    primitive.attributes["POSITION"] = pos;
    primitive.attributes["NORMAL"] =
        accessor(append(normals.data(), normals.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER),
                 TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, n, false);
    // Marked as normalised so that readers take 255 as 1.0, matching how ReadElement scales bytes.
    primitive.attributes["COLOR_0"] =
        accessor(append(colors.data(), colors.size(), TINYGLTF_TARGET_ARRAY_BUFFER),
                 TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, n, true);
    primitive.attributes["TEXCOORD_0"] =
        accessor(append(uvs.data(), uvs.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER),
                 TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, n, false);
    primitive.indices =
        accessor(append(indices.data(), indices.size() * 4, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                 TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, indices.size(), false);
    tinygltf::Material material;
    material.name = mesh.name().empty() ? "Material" : mesh.name();
    // White, because the colours are already in the vertices and a reader multiplies the two.
    material.pbrMetallicRoughness.baseColorFactor = {1, 1, 1, 1};
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.pbrMetallicRoughness.roughnessFactor = 1;
    model.materials.push_back(material);
    primitive.material = 0;
    tinygltf::Mesh gltfMesh;
    gltfMesh.name = mesh.name();
    gltfMesh.primitives.push_back(primitive);
    model.meshes.push_back(gltfMesh);
    tinygltf::Node node;
    node.mesh = 0;
    node.name = mesh.name();
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes.push_back(0);
    model.scenes.push_back(scene);
    model.defaultScene = 0;
    // Must follow the last append, which still writes into the local buffer.
    model.buffers.push_back(std::move(buffer));

    tinygltf::TinyGLTF writer;
    bool binary = EndsWith(path, ".glb");
    // Images and buffers are embedded, so the result is a single file. Only the text form is
    // pretty-printed.
    if (!writer.WriteGltfSceneToFile(&model, path, true, true, !binary, binary)) {
        if (error) *error = path + ": cannot be written";
        return false;
    }
    return true;
}

// Shares one mesh between callers asking for the same path while any of them still holds it.
std::shared_ptr<Mesh> LoadModel(const std::string& path) {
    // Weak references, so the cache does not keep a mesh alive: once the last owner lets go, the
    // next call loads the file again.
    static std::map<std::string, std::weak_ptr<Mesh>> cache;
    // A path seen for the first time creates an empty entry here, whose lock gives null and falls
    // through to loading.
    if (auto mesh = cache[path].lock()) return mesh;
    std::string error;
    auto mesh = LoadGltfMesh(path, &error);
    // Failures are not remembered, so each later call tries the file again and logs again.
    if (!mesh) {
        Log::Error("Cannot load model " + error);
        return nullptr;
    }
    cache[path] = mesh;
    return mesh;
}

}  // namespace engine
