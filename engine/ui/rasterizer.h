// A CPU rasteriser for CanvasDrawList: textured (bilinear, clamped), vertex-coloured,
// alpha-blended triangles with clip rectangles, sampled at pixel centres. Headless pictures of
// the user interface and the test oracle for what the canvas emits.
#pragma once

#include "engine/render/canvas_draw_list.h"

namespace engine::ui {

void RasterizeCanvas(const CanvasDrawList& list, engine::Image& target);

}  // namespace engine::ui
