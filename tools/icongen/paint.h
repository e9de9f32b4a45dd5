// Signed-distance painting: shapes in unit coordinates (0..1 across the image, y down), each
// filled with analytic anti-aliasing and composited over the layers below.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace icongen {

using engine::Color;
using engine::Vector2;

using Sdf = std::function<float(Vector2)>;
using Shade = std::function<Color(Vector2)>;

class Painter {
public:
    Painter(int width, int height);
    int width() const { return _w; }
    int height() const { return _h; }
    // Fills where sdf < 0; `soft` widens the edge (in pixels) for shadows and glows.
    void Fill(const Sdf& sdf, const Shade& shade, float soft = 1.0f);
    void Fill(const Sdf& sdf, Color color, float soft = 1.0f);
    engine::Image ToImage() const;

private:
    int _w, _h;
    std::vector<Color> _px;  // premultiplied
};

// [SECTION] Shapes (distances in unit coordinates of the image width)
float Circle(Vector2 p, Vector2 c, float r);
float Box(Vector2 p, Vector2 c, Vector2 half, float radius);
float Segment(Vector2 p, Vector2 a, Vector2 b, float r);
float Polygon(Vector2 p, const std::vector<Vector2>& v);
std::vector<Vector2> Star(Vector2 c, float outer, float inner, int points, float rotationDeg = 0);
inline float Union(float a, float b) { return a < b ? a : b; }
inline float Intersect(float a, float b) { return a > b ? a : b; }
inline float Subtract(float a, float b) { return a > -b ? a : -b; }

Color Mix(Color a, Color b, float t);
Color Hex(unsigned rgb, float a = 1);
// Top-to-bottom gradient between y0 and y1.
Shade Vertical(Color top, Color bottom, float y0, float y1);

}  // namespace icongen
