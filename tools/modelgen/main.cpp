// Writes the game's low-poly models as binary glTF into a folder (default: assets/models).
// Deterministic: the same program writes the same bytes.
//
// Units are metres, y up, +z the bow of a ship; the sea's surface is y = 0.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/gltf.h"
#include "models.h"

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : VARNHOLT_ASSETS_DIR "/models";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    int failures = 0;
    for (auto family : {modelgen::Ships, modelgen::Scenery, modelgen::Treasure, modelgen::Harbour,
                        modelgen::Markers, modelgen::Munitions})
        for (const modelgen::NamedModel& m : family()) {
            std::string path = (folder / m.file).string(), error;
            if (!engine::SaveGltfMesh(*m.mesh, path, &error)) {
                std::fprintf(stderr, "modelgen: %s\n", error.c_str());
                ++failures;
                continue;
            }
            std::printf("%s: %d triangles\n", path.c_str(), m.mesh->triangleCount());
        }
    std::fflush(stdout);
    return failures ? 1 : 0;
}
