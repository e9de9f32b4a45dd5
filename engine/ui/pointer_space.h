// The spaces a pointer position passes through, and the one place that converts between them:
//
//   input    the window's pixels as the input reports them (input.h): origin bottom-left, y up,
//            Input::screenWidth × screenHeight
//   picture  the pixels of the drawn picture, which the canvases lay out to: origin top-left,
//            y down, Canvas::screenSize
//   canvas   a canvas's own units (canvas.h)
//
// Input and picture differ in size when the window's drawable area is not its size (a dense
// screen) or a headless run draws a picture of its own size; they keep the same aspect.
#pragma once

#include "engine/core/math.h"

namespace engine::ui {

class Canvas;

// The input screen's size; the picture's when the input reports none.
Vector2 InputSize();
Vector2 InputToPicture(Vector2 input);
Vector2 PictureToInput(Vector2 picture);
Vector2 InputToCanvas(const Canvas& canvas, Vector2 input);
Vector2 CanvasToInput(const Canvas& canvas, Vector2 canvasPoint);
// Input pixels per canvas unit.
float InputPixelsPerUnit(const Canvas& canvas);

}  // namespace engine::ui
