/*
 * Draws a canvas draw list into a four-byte-per-pixel image on the CPU. Commands and their
 * triangles are painted in list order, so later ones land on top. Each triangle's bounding box is
 * cut to the clip rectangle, Edge gives the weights at each pixel, Sample reads the texture at the
 * interpolated UV, and the result is blended over what the target already holds, which is not
 * cleared first.
 */
#include "engine/ui/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
struct Rgba {
    float r, g, b, a;
};

// Texel centres lie at half positions, hence the 0.5: with width 4, u = 0.5 gives x = 1.5, an
// equal mix of columns 1 and 2. A missing or empty texture yields white, which leaves the vertex
// colour unchanged.
Rgba Sample(const engine::Image* tex, float u, float v) {
    if (!tex || tex->empty()) return {1, 1, 1, 1};
    float x = u * static_cast<float>(tex->width()) - 0.5f;
    float y = v * static_cast<float>(tex->height()) - 0.5f;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const uint8_t* px = tex->pixels().data();
    int w = tex->width(), h = tex->height();
    // Clamping is needed even for u within 0..1: u = 0 gives x0 = -1, which reads column 0
    // instead.
    auto at = [&](int xi, int yi, int c) {
        xi = std::clamp(xi, 0, w - 1);
        yi = std::clamp(yi, 0, h - 1);
        return static_cast<float>(px[(static_cast<size_t>(yi) * w + xi) * 4 + c]);
    };
    Rgba out;
    float* o[4] = {&out.r, &out.g, &out.b, &out.a};
    // Colour weighted by alpha, so transparent texels do not darken edges.
    float alpha[4] = {at(x0, y0, 3), at(x0 + 1, y0, 3), at(x0, y0 + 1, 3), at(x0 + 1, y0 + 1, 3)};
    float wgt[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    float a = 0;
    for (int k = 0; k < 4; ++k) a += alpha[k] * wgt[k];
    // Dividing by a undoes the alpha weighting, so the colour comes back unmultiplied; a fully
    // transparent sample gives black instead of a division by zero.
    for (int c = 0; c < 3; ++c) {
        float sum = at(x0, y0, c) * alpha[0] * wgt[0] + at(x0 + 1, y0, c) * alpha[1] * wgt[1] +
                    at(x0, y0 + 1, c) * alpha[2] * wgt[2] +
                    at(x0 + 1, y0 + 1, c) * alpha[3] * wgt[3];
        *o[c] = a > 0 ? sum / a / 255.0f : 0;
    }
    out.a = a / 255.0f;
    return out;
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line a–b the
// point lies.
float Edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}
}  // namespace

void RasterizeCanvas(const CanvasDrawList& list, engine::Image& target) {
    const int W = target.width(), H = target.height();
    std::vector<uint8_t>& dst = target.pixels();
    for (const CanvasDrawCommand& cmd : list.commands) {
        int cx0 = 0, cy0 = 0, cx1 = W, cy1 = H;
        if (cmd.clipped) {
            cx0 = std::max(cx0, cmd.clip.x);
            cy0 = std::max(cy0, cmd.clip.y);
            cx1 = std::min(cx1, cmd.clip.x + cmd.clip.width);
            cy1 = std::min(cy1, cmd.clip.y + cmd.clip.height);
        }
        const engine::Image* tex = cmd.texture.get();
        // Indices past the end of the list are ignored, and so is a trailing group of fewer than
        // three.
        const size_t end = std::min<size_t>(cmd.firstIndex + cmd.indexCount, list.indices.size());
        for (size_t i = cmd.firstIndex; i + 3 <= end; i += 3) {
            const CanvasVertex& a = list.vertices[list.indices[i]];
            const CanvasVertex& b = list.vertices[list.indices[i + 1]];
            const CanvasVertex& c = list.vertices[list.indices[i + 2]];
            float area = Edge(a.x, a.y, b.x, b.y, c.x, c.y);
            // Such a triangle covers nothing visible, and the weights below would divide by nearly
            // zero.
            if (std::fabs(area) < 1e-8f) continue;
            int x0 = std::max(cx0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
            int x1 = std::min(cx1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
            int y0 = std::max(cy0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
            int y1 = std::min(cy1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
            for (int y = y0; y < y1; ++y) {
                // Sample points sit a hair off the pixel centre, so an edge shared by two
                // triangles (a quad's diagonal) never covers a pixel twice.
                float py = static_cast<float>(y) + 0.5f + 1.3e-4f;
                for (int x = x0; x < x1; ++x) {
                    float px = static_cast<float>(x) + 0.5f + 0.7e-4f;
                    // Dividing by the signed area makes the weights positive inside for either
                    // winding, so orientation culls nothing.
                    float w0 = Edge(b.x, b.y, c.x, c.y, px, py) / area;
                    float w1 = Edge(c.x, c.y, a.x, a.y, px, py) / area;
                    float w2 = 1.0f - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    float u = a.u * w0 + b.u * w1 + c.u * w2;
                    float v = a.v * w0 + b.v * w1 + c.v * w2;
                    Rgba t = Sample(tex, u, v);
                    float sr = t.r * (a.r * w0 + b.r * w1 + c.r * w2) / 255.0f;
                    float sg = t.g * (a.g * w0 + b.g * w1 + c.g * w2) / 255.0f;
                    float sb = t.b * (a.b * w0 + b.b * w1 + c.b * w2) / 255.0f;
                    float sa = t.a * (a.a * w0 + b.a * w1 + c.a * w2) / 255.0f;
                    if (sa <= 0) continue;
                    uint8_t* d = &dst[(static_cast<size_t>(y) * W + x) * 4];
                    float da = d[3] / 255.0f;
                    // Source-over with unmultiplied colours: white at sa = 0.5 over opaque black
                    // gives oa = 1 and a channel of 0.5, stored as 128.
                    float oa = sa + da * (1 - sa);
                    auto blend = [&](float s, uint8_t dc) {
                        float r = oa > 0 ? (s * sa + dc / 255.0f * da * (1 - sa)) / oa : 0;
                        return static_cast<uint8_t>(std::lround(std::clamp(r, 0.0f, 1.0f) * 255));
                    };
                    d[0] = blend(sr, d[0]);
                    d[1] = blend(sg, d[1]);
                    d[2] = blend(sb, d[2]);
                    d[3] = static_cast<uint8_t>(std::lround(std::clamp(oa, 0.0f, 1.0f) * 255));
                }
            }
        }
    }
    target.Touch();
}

}  // namespace engine::ui
