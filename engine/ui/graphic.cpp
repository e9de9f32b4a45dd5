// Sections: Sink, Graphic, Image, Raw image.
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine::ui {

// [SECTION] Sink

UiMeshSink::UiMeshSink(CanvasDrawList& out, Vector2 origin, Vector2 axisX, Vector2 axisY,
                       float alpha, bool clipped, CanvasClipRect clip)
    : _out(out),
      _origin(origin),
      _axisX(axisX),
      _axisY(axisY),
      _alpha(alpha),
      _clipped(clipped),
      _clip(clip) {}

// Only a real change closes the command, so graphics that set the same texture again keep sharing
// one draw.
void UiMeshSink::SetTexture(const std::shared_ptr<const engine::Image>& texture) {
    if (texture != _texture) _commandOpen = false;
    _texture = texture;
}

// Makes sure the last command in the list fits the current texture and clip. It can also continue
// a command that another sink left there.
void UiMeshSink::EnsureCommand() {
    if (_commandOpen) return;
    _commandOpen = true;
    uint32_t first = static_cast<uint32_t>(_out.indices.size());
    if (!_out.commands.empty()) {
        CanvasDrawCommand& last = _out.commands.back();
        // Clip rectangles count only when clipping is on; two unclipped commands match whatever
        // theirs hold.
        bool sameClip =
            last.clipped == _clipped &&
            (!_clipped || (last.clip.x == _clip.x && last.clip.y == _clip.y &&
                           last.clip.width == _clip.width && last.clip.height == _clip.height));
        // The index range must also run on without a gap: a command starting at 6 with 12 indices
        // can only be extended at 18.
        if (last.texture == _texture && sameClip && last.firstIndex + last.indexCount == first)
            return;  // keep batching into it
    }
    CanvasDrawCommand cmd;
    cmd.texture = _texture;
    cmd.firstIndex = first;
    cmd.clipped = _clipped;
    cmd.clip = _clip;
    _out.commands.push_back(cmd);
}

// Returns the vertex's position in the shared list, which Triangle expects as it stands.
uint32_t UiMeshSink::Vertex(Vector2 local, Vector2 uv, Color color) {
    EnsureCommand();
    CanvasVertex v;
    // The axes carry the position, scale and rotation of the rectangle, so callers work in local
    // units.
    Vector2 p = _origin + _axisX * local.x + _axisY * local.y;
    v.x = p.x;
    v.y = p.y;
    v.u = uv.x;
    v.v = uv.y;
    // Clamps, then rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float f) { return static_cast<uint8_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
    v.r = byte(color.r);
    v.g = byte(color.g);
    v.b = byte(color.b);
    v.a = byte(color.a * _alpha);
    _out.vertices.push_back(v);
    return static_cast<uint32_t>(_out.vertices.size() - 1);
}

void UiMeshSink::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    // Run even before the transparency test, so that back() below always has a command to extend.
    EnsureCommand();
    // Blending a triangle that is wholly transparent changes no pixel, yet a full-screen one
    // (a fade's resting image) costs a software renderer as much as the sea.
    const std::vector<CanvasVertex>& v = _out.vertices;
    // The OR is zero only if all three alphas are zero; a triangle with one visible corner is
    // still drawn. The test is on the rounded bytes, with the sink's alpha already applied.
    if ((v[a].a | v[b].a | v[c].a) == 0) return;
    _out.indices.insert(_out.indices.end(), {a, b, c});
    _out.commands.back().indexCount += 3;
}

// Corners go top left, top right, bottom right, bottom left, and the two triangles share the
// diagonal from a to c. Local y runs up while texture v runs down, hence max.y with uvTL.
void UiMeshSink::Quad(Vector2 min, Vector2 max, Vector2 uvTL, Vector2 uvBR, Color color) {
    uint32_t a = Vertex({min.x, max.y}, uvTL, color);
    uint32_t b = Vertex({max.x, max.y}, {uvBR.x, uvTL.y}, color);
    uint32_t c = Vertex({max.x, min.y}, uvBR, color);
    uint32_t d = Vertex({min.x, min.y}, {uvTL.x, uvBR.y}, color);
    Triangle(a, b, c);
    Triangle(a, c, d);
}

// [SECTION] Graphic

RectTransform* Graphic::rectTransform() const {
    // Looked up on first use and cached; an empty reference is looked up again at the next call.
    if (!_rect) _rect = GetComponent<RectTransform>();
    return _rect.get();
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

// [SECTION] Image

namespace {
struct Cut {
    bool active = false;
    bool horizontal = true;
    bool fromMin = true;  // keeps the part from the left (bottom) edge
    float at = 0;         // local coordinate of the cut
};

// A quad with the part beyond the cut removed (texture coordinates follow).
void CutQuad(UiMeshSink& sink, Vector2 min, Vector2 max, Vector2 uvTL, Vector2 uvBR, Color c,
             const Cut& cut) {
    if (cut.active) {
        if (cut.horizontal) {
            float w = max.x - min.x;
            if (w <= 0) return;
            if (cut.fromMin) {
                if (min.x >= cut.at) return;
                if (max.x > cut.at) {
                    // Both moves keep the picture in place instead of squeezing it. A quad from 0
                    // to 100 with u from 0 to 1, cut at 25, ends at x 25 with u 0.25. The
                    // coordinate is computed before the edge moves, since it needs the old one.
                    uvBR.x = uvTL.x + (uvBR.x - uvTL.x) * (cut.at - min.x) / w;
                    max.x = cut.at;
                }
            } else {
                if (max.x <= cut.at) return;
                if (min.x < cut.at) {
                    // Keeping the right part instead: cut at 75, the same quad starts at x 75 with
                    // u 0.75.
                    uvTL.x = uvTL.x + (uvBR.x - uvTL.x) * (cut.at - min.x) / w;
                    min.x = cut.at;
                }
            }
        } else {
            float h = max.y - min.y;
            if (h <= 0) return;
            // uvTL.y belongs to max.y, uvBR.y to min.y.
            if (cut.fromMin) {
                if (min.y >= cut.at) return;
                if (max.y > cut.at) {
                    // The top edge comes down, so its v moves towards the bottom's: from 0 to 100
                    // with v 0 at the top and 1 at the bottom, a cut at 25 gives 1 - 0.25 = 0.75.
                    uvTL.y = uvBR.y + (uvTL.y - uvBR.y) * (cut.at - min.y) / h;
                    max.y = cut.at;
                }
            } else {
                if (max.y <= cut.at) return;
                if (min.y < cut.at) {
                    uvBR.y = uvBR.y + (uvTL.y - uvBR.y) * (cut.at - min.y) / h;
                    min.y = cut.at;
                }
            }
        }
    }
    // Also drops empty pieces, such as the slices of a border that is zero wide.
    if (max.x > min.x && max.y > min.y) sink.Quad(min, max, uvTL, uvBR, c);
}

Cut MakeCut(const Rect& r, FillMethod method, int origin, float amount) {
    Cut cut;
    // An inactive cut leaves quads whole. Radial fills can't be expressed as one straight line, so
    // they get none here.
    if (amount >= 1.0f || method == FillMethod::Radial360) return cut;
    cut.active = true;
    cut.horizontal = method == FillMethod::Horizontal;
    cut.fromMin = origin == 0;
    float extent = cut.horizontal ? r.width : r.height;
    float start = cut.horizontal ? r.x : r.y;
    // For x 10, width 200 and amount 0.25, the cut lies at 10 + 50 = 60 when the left part is
    // kept, and at 10 + 150 = 160 when the right part is.
    cut.at = cut.fromMin ? start + extent * amount : start + extent * (1.0f - amount);
    return cut;
}
}  // namespace

// Scales both borders by the same factor so they meet instead of overlapping: 30 and 10 in an
// extent of 20 become 15 and 5. The second test avoids a division by zero.
void ShrinkBordersToFit(float& first, float& second, float extent) {
    if (first + second <= extent || first + second <= 0) return;
    float k = extent / (first + second);
    first *= k;
    second *= k;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !_sprite) return;
    // A scale of zero or less counts as 1, giving one unit per sprite pixel.
    float ppu = _sprite->pixelsPerUnit > 0 ? _sprite->pixelsPerUnit : 1;
    rt->SetSize({_sprite->width / ppu, _sprite->height / ppu});
}

// Picks the mesh by type. A sliced image without a sprite or borders is drawn as a simple one,
// which then ignores the fill amount.
void Image::Populate(UiMeshSink& sink, const Rect& rect) const {
    sink.SetTexture(_sprite ? _sprite->texture : nullptr);
    if (_type == ImageType::Filled && _fillMethod == FillMethod::Radial360)
        PopulateRadial(sink, rect);
    else if (_type == ImageType::Sliced && _sprite && _sprite->hasBorder())
        PopulateSliced(sink, rect);
    else
        PopulateSimple(sink, rect);
}

// Takes the rectangle by value because keeping the aspect ratio shrinks it.
void Image::PopulateSimple(UiMeshSink& sink, Rect r) const {
    Vector2 uvTL{0, 0}, uvBR{1, 1};
    if (_sprite && _sprite->valid()) {
        float tw = static_cast<float>(_sprite->texture->width());
        float th = static_cast<float>(_sprite->texture->height());
        uvTL = {_sprite->x / tw, _sprite->y / th};
        uvBR = {(_sprite->x + _sprite->width) / tw, (_sprite->y + _sprite->height) / th};
        if (_preserveAspect && r.width > 0 && r.height > 0) {
            float aspect = _sprite->width / _sprite->height;
            // The rectangle is wider than the sprite, so the height decides: a square sprite in
            // 200 × 100 is drawn 100 wide, moved in by 50. The other branch does the same
            // vertically.
            if (r.width / r.height > aspect) {
                float w = r.height * aspect;
                r.x += (r.width - w) * 0.5f;
                r.width = w;
            } else {
                float h = r.width / aspect;
                r.y += (r.height - h) * 0.5f;
                r.height = h;
            }
        }
    }
    // The fill counts only for the filled type; an amount of 1 makes MakeCut return an inactive
    // cut.
    float amount = _type == ImageType::Filled ? _fillAmount : 1.0f;
    if (amount <= 0) return;
    CutQuad(sink, r.min(), r.max(), uvTL, uvBR, color(),
            MakeCut(r, _fillMethod, _fillOrigin, amount));
}

void Image::PopulateSliced(UiMeshSink& sink, const Rect& full) const {
    const Sprite& s = *_sprite;
    float amount = _fillAmount;
    if (amount <= 0) return;
    float tw = static_cast<float>(s.texture->width());
    float th = static_cast<float>(s.texture->height());
    // Borders are given in sprite pixels; dividing by this turns them into local units.
    float ppu = (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1) * _ppuMultiplier;
    float l = s.borderLeft / ppu, rt = s.borderRight / ppu;
    float b = s.borderBottom / ppu, t = s.borderTop / ppu;
    // A partly filled sliced image shrinks along its fill direction, keeping both rounded ends;
    // below the width of its two borders it is cut instead.
    Rect r = full;
    Cut cut = MakeCut(full, _fillMethod, _fillOrigin, amount);
    if (cut.active && cut.horizontal) {
        // With a full width of 100 and borders of 10 each, amount 0.5 gives a width of 50, whose
        // edge coincides with the cut, so nothing is trimmed. Amount 0.1 keeps the width at 20 and
        // the cut at 10 removes half.
        float w = std::max(full.width * amount, std::min(l + rt, full.width));
        // Filling from the right keeps the right edge fixed.
        if (!cut.fromMin) r.x = full.x + full.width - w;
        r.width = w;
    } else if (cut.active) {
        float h = std::max(full.height * amount, std::min(b + t, full.height));
        if (!cut.fromMin) r.y = full.y + full.height - h;
        r.height = h;
    }
    // Done after the fill has chosen the final size, so the corners always fit what is drawn.
    ShrinkBordersToFit(l, rt, r.width);
    ShrinkBordersToFit(b, t, r.height);
    float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
    float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    // Uses the sprite's full borders even when the drawn ones were reduced, so a corner is
    // squeezed, not cropped.
    float us[4] = {s.x / tw, (s.x + s.borderLeft) / tw, (s.x + s.width - s.borderRight) / tw,
                   (s.x + s.width) / tw};
    // Texture rows run top-down: local bottom is the sprite's last row.
    float vs[4] = {(s.y + s.height) / th, (s.y + s.height - s.borderBottom) / th,
                   (s.y + s.borderTop) / th, s.y / th};
    // Row 0 is the bottom one; vs[row + 1] is therefore the top edge of the piece, as CutQuad
    // expects.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            CutQuad(sink, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row + 1]},
                    {us[col + 1], vs[row]}, color(), cut);
}

// Draws a fan of triangles from the centre to points on the rectangle's edge. Points are needed at
// both ends of the sweep and at each corner between them, or the fan would cut across the corner.
void Image::PopulateRadial(UiMeshSink& sink, const Rect& r) const {
    if (_fillAmount <= 0) return;
    Vector2 uvTL{0, 0}, uvBR{1, 1};
    if (_sprite && _sprite->valid()) {
        float tw = static_cast<float>(_sprite->texture->width());
        float th = static_cast<float>(_sprite->texture->height());
        uvTL = {_sprite->x / tw, _sprite->y / th};
        uvBR = {(_sprite->x + _sprite->width) / tw, (_sprite->y + _sprite->height) / th};
    }
    Vector2 c = r.center();
    float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // An empty rectangle would lead to divisions by zero in uvAt.
    if (hx <= 0 || hy <= 0) return;
    auto uvAt = [&](Vector2 p) {
        float fx = (p.x - r.x) / r.width, fy = (p.y - r.y) / r.height;
        return Vector2(uvTL.x + (uvBR.x - uvTL.x) * fx, uvBR.y + (uvTL.y - uvBR.y) * fy);
    };
    // Angles in degrees clockwise from up.
    auto boundary = [&](float deg) {
        float a = deg * Mathf::kDeg2Rad;
        Vector2 d{std::sin(a), std::cos(a)};
        // A ray leaves through whichever side it reaches first, so the smaller distance wins. A
        // ray almost parallel to a side gets a huge distance for it instead of a division by
        // nearly zero.
        float tx = std::fabs(d.x) > 1e-6f ? hx / std::fabs(d.x) : 1e30f;
        float ty = std::fabs(d.y) > 1e-6f ? hy / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    static const float kStart[4] = {180, 90, 0, 270};  // Bottom, Right, Top, Left
    float start = kStart[std::clamp(_fillOrigin, 0, 3)];
    float sweep = 360.0f * _fillAmount * (_fillClockwise ? 1.0f : -1.0f);
    // Angle from up to the top right corner: 45 for a square, about 63.4 for 200 × 100. The other
    // three follow by symmetry.
    float cornerDeg = std::atan2(hx, hy) * Mathf::kRad2Deg;
    float corners[4] = {cornerDeg, 180 - cornerDeg, 180 + cornerDeg, 360 - cornerDeg};
    std::vector<float> angles{0.0f};
    // Corners are measured relative to the start, so the neighbouring turns are tried too.
    // Starting at 180, the corner at 45 is at -135, outside a clockwise sweep, but one turn later
    // it is at 225.
    for (int turn = -1; turn <= 1; ++turn)
        for (float corner : corners) {
            float rel = corner + 360.0f * turn - start;
            // Strict comparisons leave out corners that fall on either end, which are in the list
            // already. A quarter from the top of a square gives 0, 45 and 90, so two triangles.
            if (sweep > 0 ? (rel > 0 && rel < sweep) : (rel < 0 && rel > sweep))
                angles.push_back(rel);
        }
    angles.push_back(sweep);
    // Sorted in the direction of the sweep, so neighbours in the list are neighbours on the edge.
    if (sweep > 0)
        std::sort(angles.begin(), angles.end());
    else
        std::sort(angles.begin(), angles.end(), std::greater<float>());
    uint32_t center = sink.Vertex(c, uvAt(c), color());
    uint32_t prev = 0;
    for (size_t i = 0; i < angles.size(); ++i) {
        Vector2 p = boundary(start + angles[i]);
        uint32_t v = sink.Vertex(p, uvAt(p), color());
        // The first point only sets prev; each later one closes a triangle with the point before
        // it.
        if (i > 0) sink.Triangle(center, prev, v);
        prev = v;
    }
}

// [SECTION] Raw image

void RawImage::Populate(UiMeshSink& sink, const Rect& r) const {
    sink.SetTexture(_texture);
    // The rectangle's x and y give the top left of the picture, and v grows downwards from there.
    sink.Quad(r.min(), r.max(), {_uvRect.x, _uvRect.y},
              {_uvRect.x + _uvRect.width, _uvRect.y + _uvRect.height}, color());
}

}  // namespace engine::ui
