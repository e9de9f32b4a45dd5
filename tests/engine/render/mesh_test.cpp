/*
 * Builds meshes from primitives and passes them through glTF files, checking shape, size and
 * content. ExpectOutward does the geometric checks for the shapes. The glTF tests write a mesh and
 * read it back, feed the reader broken or deeply nested input, and load the models in the assets
 * directory. A failed load returns null and explains itself through the error string.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/render/gltf.h"
#include "engine/render/primitives.h"
#include "tests/support/temp_path.h"

namespace {

using engine::Mesh;
using engine::Vector3;

// Every triangle's winding normal points away from `inside`, and agrees with the stored normal.
void ExpectOutward(const Mesh& mesh, Vector3 inside, const char* what) {
    // Stops an empty mesh from passing because the loop had nothing to test. A failed ASSERT
    // leaves this helper but not its caller, so the remaining shapes are still checked.
    ASSERT_GT(mesh.triangleCount(), 0) << what;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (size_t t = 0; t + 2 < i.size(); t += 3) {
        Vector3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        // The cross product's direction follows the order of the corners, so swapping two of them
        // would flip it and fail the checks below.
        Vector3 n = Vector3::Cross(b - a, c - a);
        // A triangle with almost no area has no dependable direction.
        if (n.sqrMagnitude() < 1e-12f) continue;
        Vector3 centre = (a + b + c) / 3.0f;
        ASSERT_GT(Vector3::Dot(n, centre - inside), 0) << what << " triangle " << t / 3;
        ASSERT_GT(Vector3::Dot(n, v[i[t]].normal), 0) << what << " normal of triangle " << t / 3;
    }
}

// The inside point must lie behind every face. For the L-shaped outline that means its corner
// block: from (1.5, 0.5) the inner edge at x = 1 would seem to face the wrong way, while (0.5,
// 0.5) is behind all edges.
TEST(Primitives, FacesPointOutwards) {
    using namespace engine::Primitives;
    ExpectOutward(*Box(Vector3(2, 3, 4)), Vector3::zero(), "box");
    ExpectOutward(*Sphere(2, 10, 6), Vector3::zero(), "sphere");
    ExpectOutward(*Cylinder(1, 0.5f, 3, 9), Vector3(0, 1.5f, 0), "cylinder");
    ExpectOutward(*Cone(1, 2, 7), Vector3(0, 0.5f, 0), "cone");
    // A flat plane has no inside, so a point below it stands in and the faces must look up.
    ExpectOutward(*Plane(2, 2, 3), Vector3(0, -1, 0), "plane");
    // A clockwise L-shaped outline: not convex, and wound the other way round.
    ExpectOutward(*Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1),
                  Vector3(0.5f, 0.5f, 0.5f), "extrusion");
    auto loft = Loft({{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
                      {{-1, -1, 3}, {1, -1, 3}, {1, 1, 3}, {-1, 1, 3}}},
                     true, true);
    ExpectOutward(*loft, Vector3(0, 0, 1.5f), "loft");
}

TEST(Primitives, SizesAreAsAsked) {
    auto box = engine::Primitives::Box(Vector3(2, 3, 4));
    EXPECT_TRUE(box->bounds().size() == Vector3(2, 3, 4));
    auto cylinder = engine::Primitives::Cylinder(1, 1, 5, 16);
    // A cylinder stands on y = 0 and is not centred on its origin like the box and sphere above.
    EXPECT_NEAR(cylinder->bounds().min.y, 0, 1e-5f);
    EXPECT_NEAR(cylinder->bounds().max.y, 5, 1e-5f);
    // Needs a ring vertex right on the x axis; 16 sides turned by half a side would reach only
    // about 0.98.
    EXPECT_NEAR(cylinder->bounds().max.x, 1, 1e-5f);
}

TEST(Gltf, WrittenMeshReadsBackUnchanged) {
    auto mesh = engine::Primitives::Box(Vector3(1, 2, 3), engine::Color::FromBytes(200, 100, 50));
    // A second shape in another colour and place, so the indices must still point at the right
    // vertices after loading.
    engine::Primitives::AddSphere(*mesh, engine::Matrix4x4::Translate(Vector3(3, 0, 0)), 1, 6, 4,
                                  engine::Color::FromBytes(10, 20, 30));
    for (const char* extension : {".glb", ".gltf"}) {
        auto path = test::TempPath("varnholt_mesh_test", extension).string();
        std::string error;
        ASSERT_TRUE(engine::SaveGltfMesh(*mesh, path, &error)) << error;
        auto loaded = engine::LoadGltfMesh(path, &error);
        std::filesystem::remove(path);
        ASSERT_TRUE(loaded) << error;
        // Has to hold before the loop below indexes both vertex lists with one counter.
        ASSERT_EQ(loaded->vertices().size(), mesh->vertices().size());
        EXPECT_EQ(loaded->indices(), mesh->indices());
        for (size_t i = 0; i < mesh->vertices().size(); ++i) {
            EXPECT_TRUE(loaded->vertices()[i].position == mesh->vertices()[i].position);
            EXPECT_TRUE(loaded->vertices()[i].normal == mesh->vertices()[i].normal);
            EXPECT_TRUE(loaded->vertices()[i].color == mesh->vertices()[i].color);
        }
    }
}

TEST(Gltf, UnreadableFilesFailWithTheirPath) {
    auto path = test::TempPath("varnholt_not_a_model", ".glb").string();
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    // Begins like a binary glTF file, so the reader has to reject what follows and not just the
    // first letters.
    std::fputs("glTF but not really", f);
    std::fclose(f);
    for (const std::string& p : {path, std::string("/no/such/model.gltf")}) {
        std::string error;
        EXPECT_EQ(engine::LoadGltfMesh(p, &error), nullptr);
        EXPECT_NE(error.find(p), std::string::npos) << error;
    }
    std::filesystem::remove(path);
}

// Nesting the reader would recurse into without end is refused before it parses anything, in
// text and binary files alike; brackets inside strings are no nesting.
TEST(Gltf, DeepNestingIsRefusedBeforeParsing) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // These 200 brackets are never closed, which is fine inside a string but would look like deep
    // nesting to a plain bracket count.
    const std::string inString = "\"" + std::string(200, '[') + "\"";
    auto text = [](const std::string& extra) {
        return R"({"asset": {"version": "2.0"}, "extras": )" + extra + "}";
    };
    auto binary = [](const std::string& json) {
        std::vector<uint8_t> bytes(20);
        // The header gives the total length and then the JSON length: 50 bytes of JSON give 70 and
        // 50.
        uint32_t header[5] = {0x46546C67, 2, static_cast<uint32_t>(20 + json.size()),
                              static_cast<uint32_t>(json.size()), 0x4E4F534A};
        std::memcpy(bytes.data(), header, 20);
        bytes.insert(bytes.end(), json.begin(), json.end());
        return bytes;
    };
    struct Case {
        const char* path;
        std::vector<uint8_t> bytes;
        bool refused;
    };
    const std::string deepText = text(deep), shallowText = text(inString);
    const Case cases[] = {
        {"deep.gltf", std::vector<uint8_t>(deepText.begin(), deepText.end()), true},
        {"deep.glb", binary(deepText), true},
        {"shallow.gltf", std::vector<uint8_t>(shallowText.begin(), shallowText.end()), false},
        {"shallow.glb", binary(shallowText), false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(engine::LoadGltfMeshFromMemory(c.bytes, c.path, &error), nullptr);
        // All four inputs return null, as none of them holds a mesh, so the exact error text is
        // what tells a nesting refusal from another failure.
        EXPECT_EQ(error == std::string(c.path) + ": nesting too deep", c.refused) << error;
    }
}

TEST(Gltf, GeneratedModelsLoad) {
    int models = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VARNHOLT_ASSETS_DIR) + "/models")) {
        if (entry.path().extension() != ".glb") continue;
        std::string error;
        auto mesh = engine::LoadGltfMesh(entry.path().string(), &error);
        ASSERT_TRUE(mesh) << error;
        EXPECT_GT(mesh->triangleCount(), 50) << entry.path();
        ++models;
    }
    // Without a minimum count, a directory with no models in it would pass.
    EXPECT_GE(models, 20) << "ships, scenery and treasure";
}

}  // namespace
