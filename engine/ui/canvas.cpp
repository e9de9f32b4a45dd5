/*
 * Lays out trees of UI objects and flattens their graphics into a list in paint order, parents
 * before children. Drawing walks that list forwards to emit meshes, and hit testing walks it
 * backwards so the topmost graphic answers first. A full layout pass fills the list; a placement
 * pass only moves rectangles and leaves the list empty and marked stale, so a raycast after it
 * runs a full layout first. Canvas coordinates have y pointing up while screen pixels have y
 * pointing down, and the conversions here flip it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

namespace {
Vector2 g_screenSize{1920, 1080};
uint64_t g_nextOrder = 0;

CanvasClipRect Intersect(const CanvasClipRect& a, const CanvasClipRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that don't overlap give a size of zero: x ranges 0 to 100 and 150 to 200 yield x0
    // = 150, x1 = 100 and width max(0, -50) = 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
bool InClip(const CanvasClipRect& c, Vector2 p) {
    // The far edges are excluded, so touching rectangles never both contain a point and an empty
    // one contains none.
    return p.x >= c.x && p.x < c.x + c.width && p.y >= c.y && p.y < c.y + c.height;
}
}  // namespace

bool WorldToScreenPoint(const WorldCamera& camera, Vector3 world, Vector2& pixel) {
    Vector4 clip = camera.viewProjection * Vector4(world, 1.0f);
    // Rejects points on or behind the camera plane, where the divide by w would fail or mirror the
    // point. The output is left untouched then.
    if (clip.w <= 1e-6f) return false;
    float nx = clip.x / clip.w, ny = clip.y / clip.w;
    pixel = {camera.x + (nx * 0.5f + 0.5f) * camera.width,
             camera.y + (0.5f - ny * 0.5f) * camera.height};
    return true;
}

void Canvas::SetScreenSize(int width, int height) {
    // At least one pixel each way keeps the logarithms in scaleFactor finite.
    g_screenSize = {static_cast<float>(std::max(width, 1)),
                    static_cast<float>(std::max(height, 1))};
}
Vector2 Canvas::screenSize() { return g_screenSize; }

// Blends the width and height ratios as powers of two, so opposite changes cancel. With a
// 1920x1080 reference and a 3840x540 screen, lw = 1 and lh = -1; a match of 0.5 gives exp2(0) = 1,
// while 0 follows the width (2) and 1 the height (0.5).
float Canvas::scaleFactor() const {
    float lw = std::log2(g_screenSize.x / _referenceResolution.x);
    float lh = std::log2(g_screenSize.y / _referenceResolution.y);
    return std::exp2(lw + (lh - lw) * _match);
}

Vector2 Canvas::size() const { return g_screenSize / scaleFactor(); }

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

Vector2 Canvas::CanvasToScreen(Vector2 p) const {
    Rect r = rectTransform()->rect();
    float s = scaleFactor();
    // The top edge of the root rectangle becomes pixel row 0. With r.y = -540 and height 1080, p.y
    // = 540 gives 0 and p.y = -540 gives 1080 times the scale.
    return {(p.x - r.x) * s, (r.y + r.height - p.y) * s};
}
Vector2 Canvas::ScreenToCanvas(Vector2 pixel) const {
    Rect r = rectTransform()->rect();
    float s = scaleFactor();
    return {pixel.x / s + r.x, r.y + r.height - pixel.y / s};
}
Vector3 Canvas::CanvasToWorld(Vector2 p) const {
    return gameObject()->transform().TransformPoint(Vector3(p.x, p.y, 0));
}
Vector2 Canvas::WorldToCanvas(Vector3 world) const {
    Vector3 local = gameObject()->transform().InverseTransformPoint(world);
    return {local.x, local.y};
}
bool Canvas::WorldToCanvasPoint(const WorldCamera& camera, Vector3 world, Vector2& out) const {
    Vector2 pixel;
    if (!WorldToScreenPoint(camera, world, pixel)) return false;
    out = ScreenToCanvas(pixel);
    return true;
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
    // Canvases that wake later get a higher number, which puts them on top among equal sorting
    // orders.
    _order = ++g_nextOrder;
    EventSystemRunner::Ensure();
}

void Canvas::OnEnable() { gameObject()->world().registry<Canvas>().Add(this); }
void Canvas::OnDisable() { gameObject()->world().registry<Canvas>().Remove(this); }

std::vector<Canvas*> Canvas::AllTopFirst() {
    World* world = World::current();
    if (!world) return {};
    // Sorts a copy, so the registry keeps its own order.
    std::vector<Canvas*> out = world->registry<Canvas>().all();
    std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder > b->_sortingOrder;
        return a->_order > b->_order;
    });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : AllTopFirst()) c->UpdateLayout();
}

void Canvas::UpdateAllPlacements() {
    for (Canvas* c : AllTopFirst()) c->UpdatePlacements();
}

void Canvas::BuildAllDrawLists(CanvasDrawList& out) {
    std::vector<Canvas*> canvases = AllTopFirst();
    // Reversed, so the bottom canvas is emitted first and higher ones paint over it.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        (*it)->UpdateLayout();
        (*it)->BuildDrawList(out);
    }
}

// Takes all four corners because a rotated rectangle may have its extremes at any of them; the
// result is the upright box around it. Edges are rounded rather than the size, so neighbours
// sharing an edge meet on the same pixel: 10.4 to 20.6 becomes 10 to 21, width 11.
CanvasClipRect Canvas::PixelBounds(const RectTransform& rt, const Rect& r) const {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector2 corner :
         {r.min(), r.max(), Vector2(r.x, r.y + r.height), Vector2(r.x + r.width, r.y)}) {
        Vector2 p = CanvasToScreen(rt.LocalToCanvas(corner));
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    return {ix0, iy0, static_cast<int>(std::lround(x1)) - ix0,
            static_cast<int>(std::lround(y1)) - iy0};
}

void Canvas::UpdateLayout() { LayOut(true); }
void Canvas::UpdatePlacements() { LayOut(false); }

void Canvas::LayOut(bool collect) {
    RectTransform* root = rectTransform();
    if (!root) return;
    Transform& t = gameObject()->transform();
    root->SetRootRect(size());
    _collecting = collect;
    _itemsCurrent = collect;
    _items.clear();  // nothing may hold on to graphics gone since
    Rect rootRect = root->rect();
    float alpha = 1;
    bool blocks = true;
    std::vector<CanvasGroup*> groups;
    gameObject()->GetComponents(groups);
    for (CanvasGroup* g : groups) {
        if (!g->enabled()) continue;
        alpha *= g->alpha();
        blocks = blocks && g->blocksRaycasts();
    }
    CanvasClipRect none;
    // The root's own graphic goes in first, behind everything below it in the tree.
    if (Graphic* g = GetComponent<Graphic>(); collect && g && g->enabled())
        _items.push_back({g, alpha, g->raycastTarget() && blocks, false, none});
    for (Transform* child : t.children()) Visit(*child, rootRect, alpha, blocks, false, none);
}

// Alpha, blocking and clip are passed by value, so what one branch changes reaches its descendants
// but not its siblings. Every early return drops the whole subtree.
void Canvas::Visit(Transform& t, const Rect& parentRect, float alpha, bool blocks, bool clipped,
                   CanvasClipRect clip) {
    GameObject* go = t.gameObject();
    if (!go->activeInHierarchy() || go->pendingDestroy()) return;
    RectTransform* rt = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    Graphic* graphic = nullptr;
    bool masks = false;
    // Groups apply in component order; at most a few per object.
    CanvasGroup* groups[4];
    int groupCount = 0;
    // Gathers the components before acting on them, so layout doesn't depend on the order they
    // were added in.
    for (auto& c : go->components()) {
        auto* u = dynamic_cast<UiComponent*>(c.get());
        if (!u) continue;
        switch (u->uiKind()) {
            case UiComponent::Kind::Rect: rt = static_cast<RectTransform*>(u); break;
            case UiComponent::Kind::Canvas: return;  // a nested canvas draws itself
            case UiComponent::Kind::Label:
                if (!static_cast<WorldSpaceLabel*>(u)->visible()) return;
                break;
            case UiComponent::Kind::Layout:
                if (u->enabled() && !layout) layout = static_cast<VerticalLayoutGroup*>(u);
                break;
            case UiComponent::Kind::Graphic:
                if (u->enabled() && !graphic) graphic = static_cast<Graphic*>(u);
                break;
            case UiComponent::Kind::Mask: masks = masks || u->enabled(); break;
            case UiComponent::Kind::Group:
                if (u->enabled() && groupCount < 4)
                    groups[groupCount++] = static_cast<CanvasGroup*>(u);
                break;
        }
    }
    // An object without a RectTransform passes its parent's rectangle on to its children.
    Rect rect = parentRect;
    if (rt) {
        // The order matters: the object's own size is fitted before its rectangle is computed, and
        // the children are arranged in that finished rectangle before they are visited below.
        if (layout) layout->FitOwnSize();
        rect = rt->Layout(parentRect);
        if (layout) layout->ArrangeChildren(rect);
    }
    for (int i = 0; i < groupCount; ++i) {
        CanvasGroup* g = groups[i];
        // Groups normally multiply: 0.5 from above and 0.8 here give 0.4. One that ignores its
        // parents starts afresh at 0.8, and can also turn touch blocking back on for its subtree.
        if (g->ignoreParentGroups()) {
            alpha = g->alpha();
            blocks = g->blocksRaycasts();
        } else {
            alpha *= g->alpha();
            blocks = blocks && g->blocksRaycasts();
        }
    }
    if (rt && _collecting) {
        // Runs before the graphic is stored, so a mask clips its own object's graphic too. Nested
        // masks can only shrink the clip.
        if (masks) {
            CanvasClipRect bounds = PixelBounds(*rt, rect);
            clip = clipped ? Intersect(clip, bounds) : bounds;
            clipped = true;
        }
        if (graphic)
            _items.push_back({graphic, alpha, graphic->raycastTarget() && blocks, clipped, clip});
    }
    for (Transform* child : t.children()) Visit(*child, rect, alpha, blocks, clipped, clip);
}

void Canvas::BuildDrawList(CanvasDrawList& out) const {
    for (const DrawItem& item : _items) {
        Graphic* g = item.graphic;
        RectTransform* rt = g->rectTransform();
        // A fully faded graphic emits nothing but stays in the list, where Raycast can still hit
        // it.
        if (!rt || item.alpha <= 0) continue;
        // Maps the local origin and one unit along each axis to pixels, which captures position,
        // rotation and scale for the sink. Unrotated and unscaled at a scale factor of 2, ax is
        // (2, 0) and ay is (0, -2).
        Vector2 o = CanvasToScreen(rt->LocalToCanvas({0, 0}));
        Vector2 ax = CanvasToScreen(rt->LocalToCanvas({1, 0})) - o;
        Vector2 ay = CanvasToScreen(rt->LocalToCanvas({0, 1})) - o;
        UiMeshSink sink(out, o, ax, ay, item.alpha, item.clipped, item.clip);
        g->Populate(sink, rt->rect());
    }
}

GameObject* Canvas::Raycast(Vector2 pixel) {
    if (!_itemsCurrent) UpdateLayout();
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        if (!it->catchesTouches) continue;
        if (it->clipped && !InClip(it->clip, pixel)) continue;
        Graphic* g = it->graphic;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Vector2 local = rt->CanvasToLocal(ScreenToCanvas(pixel));
        // A miss falls through to the next graphic underneath. The test is done in local space, so
        // rotated graphics are hit by their real shape and not their pixel bounds.
        if (rt->rect().Contains(local) && g->IsRaycastHit(local)) return g->gameObject();
    }
    return nullptr;
}

GameObject* CreateUiObject(World& world, std::string name, Transform* parent) {
    GameObject* go = world.CreateGameObject(std::move(name), parent);
    go->AddComponent<RectTransform>();
    return go;
}
GameObject* CreateUiObject(std::string name, Transform* parent) {
    // Needs a current world, as the pointer is dereferenced directly.
    return CreateUiObject(*World::current(), std::move(name), parent);
}

}  // namespace engine::ui
