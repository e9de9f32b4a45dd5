// Writes the world's tiling textures as PNG into a folder (default: assets/textures).
// Deterministic: the same program writes the same bytes.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/image.h"

namespace {

using engine::Color;

constexpr float kTau = 6.2831853f;

struct Wave {
    int kx, ky;  // whole cycles across the tile, so the pattern wraps seamlessly
    float phase;
};

// Light netting on shallow water: bright where several ripples cancel out. Alpha carries the
// light, so the sea's own colour shows through everywhere else.
engine::Image ShallowsRipples(int size) {
    const Wave waves[] = {{2, 1, 0.3f}, {-1, 2, 1.7f}, {1, -2, 4.1f}, {3, 1, 2.6f}, {-2, -1, 5.3f}};
    engine::Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = static_cast<float>(x) / size, v = static_cast<float>(y) / size;
            float a = 0, b = 0;
            for (int i = 0; i < 5; ++i) {
                float p = kTau * (waves[i].kx * u + waves[i].ky * v) + waves[i].phase;
                (i % 2 ? a : b) += std::sin(p);
            }
            // Thin bright lines where each family of ripples crosses zero, stronger where both do.
            float lineA = std::exp(-a * a * 5.0f), lineB = std::exp(-b * b * 5.0f);
            float light = std::fmin(1.0f, 0.5f * lineA + 0.5f * lineB + 0.8f * lineA * lineB);
            image.SetPixel(x, y, Color(0.9f, 1.0f, 0.97f, light));
        }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? argv[1] : VARNHOLT_ASSETS_DIR "/textures";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string path = (folder / "ShallowsRipples.png").string(), error;
    if (!ShallowsRipples(256).SavePng(path, &error)) {
        std::fprintf(stderr, "texgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", path.c_str());
    std::fflush(stdout);
    return 0;
}
