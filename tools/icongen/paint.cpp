/*
 * Paints images by layering shapes given as signed distances, negative inside. A Painter starts
 * fully transparent, and each Fill samples distance and colour at the pixel centres and composites
 * over what is there, so the order of calls is the order of layers. ToImage turns the
 * premultiplied buffer into straight alpha at the end.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace icongen {

Painter::Painter(int width, int height)
    : _w(width), _h(height), _px(width * height, {0, 0, 0, 0}) {}

void Painter::Fill(const Sdf& sdf, const Shade& shade, float soft) {
    // Both axes are divided by the width, which keeps circles round in images that are not square:
    // at 200x100, y ends at 0.5.
    float scale = static_cast<float>(_w);
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            Vector2 p{(x + 0.5f) / scale, (y + 0.5f) / scale};
            float d = sdf(p) * scale;
            // The edge itself gets half coverage, and the ramp spans `soft` pixels around it: with
            // soft 8 it fades from 4 pixels inside to 4 outside.
            float cov = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
            if (cov <= 0) continue;
            Color c = shade(p);
            float a = c.a * cov;
            Color& dst = _px[y * _w + x];
            dst.r = c.r * a + dst.r * (1 - a);
            dst.g = c.g * a + dst.g * (1 - a);
            dst.b = c.b * a + dst.b * (1 - a);
            dst.a = a + dst.a * (1 - a);
        }
}

void Painter::Fill(const Sdf& sdf, Color color, float soft) {
    Fill(
        sdf, [color](Vector2) { return color; }, soft);
}

engine::Image Painter::ToImage() const {
    engine::Image img(_w, _h);
    for (int y = 0; y < _h; ++y)
        for (int x = 0; x < _w; ++x) {
            Color c = _px[y * _w + x];
            // Undoes the premultiplication; the test avoids dividing by zero on untouched pixels.
            if (c.a > 0) c = {c.r / c.a, c.g / c.a, c.b / c.a, c.a};
            img.SetPixel(x, y, c);
        }
    return img;
}

float Circle(Vector2 p, Vector2 c, float r) { return (p - c).magnitude() - r; }

float Box(Vector2 p, Vector2 c, Vector2 half, float radius) {
    Vector2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
    Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float r) {
    Vector2 pa = p - a, ba = b - a;
    // Clamping to the ends gives round caps. The points a and b must differ, or this divides zero
    // by zero.
    float h = std::clamp(Vector2::Dot(pa, ba) / Vector2::Dot(ba, ba), 0.0f, 1.0f);
    return (pa - ba * h).magnitude() - r;
}

float Polygon(Vector2 p, const std::vector<Vector2>& v) {
    float d = Vector2::Dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        Vector2 b = w - e * std::clamp(Vector2::Dot(w, e) / Vector2::Dot(e, e), 0.0f, 1.0f);
        d = std::min(d, Vector2::Dot(b, b));
        // Each edge that crosses the height of p on one side flips the sign, so an odd number of
        // crossings means inside.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

std::vector<Vector2> Star(Vector2 c, float outer, float inner, int points, float rotationDeg) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner corners alternate, 36 degrees apart for five points, starting straight
        // up.
        float a = (rotationDeg + 180.0f * i / points) * engine::Mathf::kDeg2Rad;
        float r = i % 2 == 0 ? outer : inner;
        v.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
    }
    return v;
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

Color Hex(unsigned rgb, float a) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

Shade Vertical(Color top, Color bottom, float y0, float y1) {
    return
        [=](Vector2 p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

}  // namespace icongen
