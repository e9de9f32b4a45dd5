/*
 * Projects each world segment to the screen, widens it into a quad of two triangles and appends it
 * to the canvas lists. All the quads of one call share a single untextured, unclipped command,
 * added after whatever the list already holds.
 */
#include "engine/render/debug_lines.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace engine {

namespace {
// Adding 0.5 rounds to nearest: 0.5 becomes 128, not 127. Clamping first keeps the cast in range.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void AppendDebugLines(CanvasDrawList& out, const Camera& camera,
                      const std::vector<DebugLine>& lines, float widthPixels) {
    if (lines.empty()) return;
    float height = static_cast<float>(camera.pixelHeight());
    float nearPlane = camera.nearClipPlane();
    CanvasDrawCommand command;
    command.firstIndex = static_cast<uint32_t>(out.indices.size());
    for (const DebugLine& line : lines) {
        Vector3 a = camera.WorldToScreenPoint(line.from);
        Vector3 b = camera.WorldToScreenPoint(line.to);
        // The whole segment is dropped, not cut at the plane, because an end behind the camera
        // would project to a misleading place.
        if (a.z < nearPlane || b.z < nearPlane) continue;
        // Screen points count from the bottom; the canvas from the top.
        Vector2 p(a.x, height - a.y), q(b.x, height - b.y);
        Vector2 along = q - p;
        // A segment seen end-on has no direction from which to take a perpendicular.
        if (along.sqrMagnitude() < 1e-6f) continue;
        // For a segment along (10, 0) and a width of 2, side is (0, 1), so the quad reaches one
        // pixel to either side.
        Vector2 side = Vector2(-along.y, along.x).normalized() * (widthPixels * 0.5f);
        // Indices count from the start of the shared vertex list, so the offset is taken before
        // the corners are added.
        uint32_t base = static_cast<uint32_t>(out.vertices.size());
        for (Vector2 corner : {p - side, p + side, q + side, q - side}) {
            CanvasVertex v;
            v.x = corner.x, v.y = corner.y;
            v.r = Byte(line.color.r), v.g = Byte(line.color.g), v.b = Byte(line.color.b);
            v.a = Byte(line.color.a);
            out.vertices.push_back(v);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
    }
    command.indexCount = static_cast<uint32_t>(out.indices.size()) - command.firstIndex;
    if (command.indexCount > 0) out.commands.push_back(command);
}

}  // namespace engine
