// What the user-interface canvas hands the renderer each frame: screen-space triangles in
// pixels (origin top-left, y down) with vertex colours, grouped into commands by texture and
// clip rectangle. The renderer draws them after the 3D scene, in order, alpha-blended.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/image.h"

namespace engine {

struct CanvasVertex {
    float x = 0, y = 0;  // pixels
    float u = 0, v = 0;  // texture coordinates, (0, 0) top-left
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct CanvasClipRect {
    int x = 0, y = 0, width = 0, height = 0;  // pixels, top-left origin
};

struct CanvasDrawCommand {
    std::shared_ptr<const Image> texture;  // nullptr: plain white
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clipped = false;
    CanvasClipRect clip;
};

struct CanvasDrawList {
    std::vector<CanvasVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<CanvasDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace engine
