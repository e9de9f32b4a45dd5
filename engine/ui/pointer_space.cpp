/*
 * Converts points by scaling each axis with the ratio of input size to picture size and flipping
 * y; the canvas versions chain through picture space.
 */
#include "engine/ui/pointer_space.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

Vector2 InputSize() {
    int w = Input::screenWidth(), h = Input::screenHeight();
    if (w <= 0 || h <= 0) return Canvas::screenSize();
    return {static_cast<float>(w), static_cast<float>(h)};
}

// With a 400 × 300 input and an 800 × 600 picture, (100, 75) becomes (200, 450): y is flipped in
// input pixels, then scaled.
Vector2 InputToPicture(Vector2 input) {
    Vector2 in = InputSize(), picture = Canvas::screenSize();
    return {input.x * picture.x / in.x, (in.y - input.y) * picture.y / in.y};
}

Vector2 PictureToInput(Vector2 picture) {
    Vector2 in = InputSize(), size = Canvas::screenSize();
    return {picture.x * in.x / size.x, in.y - picture.y * in.y / size.y};
}

Vector2 InputToCanvas(const Canvas& canvas, Vector2 input) {
    return canvas.ScreenToCanvas(InputToPicture(input));
}

Vector2 CanvasToInput(const Canvas& canvas, Vector2 canvasPoint) {
    return PictureToInput(canvas.CanvasToScreen(canvasPoint));
}

float InputPixelsPerUnit(const Canvas& canvas) {
    return canvas.scaleFactor() * InputSize().y / Canvas::screenSize().y;
}

}  // namespace engine::ui
