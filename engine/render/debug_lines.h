// Line segments in the world (colliders, the navigation mesh) drawn over the picture: each
// segment the camera sees becomes a thin screen-space quad in the canvas draw list.
#pragma once

#include <vector>

#include "engine/physics/debug_line.h"
#include "engine/render/canvas_draw_list.h"

namespace engine {

class Camera;

// Segments with an end behind the camera's near plane are left out.
void AppendDebugLines(CanvasDrawList& out, const Camera& camera,
                      const std::vector<DebugLine>& lines, float widthPixels = 2.0f);

}  // namespace engine
