// A screen-space overlay canvas: the root of a tree of RectTransforms, scaled from a reference
// resolution (1920 × 1080, landscape) to the window, blending the width and height ratios in log
// space by `matchWidthOrHeight` (0 width, 1 height, 0.5 both).
//
// Canvas units have y up, with the origin at the canvas root's pivot (its centre). Screen pixels
// have the origin top-left with y down, as in the CanvasDrawList.
//
// Each frame the canvas lays its tree out (parents first; layout groups place their children).
// Its graphics in drawing order (a child draws over its parent, later siblings over earlier
// ones) with the alpha of the canvas groups above them and the clip of any RectMask2D are
// collected only for a reader: pointer hits walk that list backwards, and the renderer asks for
// the triangles of every canvas with BuildAllDrawLists after all LateUpdates (labels that follow
// 3D points move then). A frame with no press to route and no renderer drawing (headless) lays
// the canvases out and collects nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/canvas_draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Graphic;

// A camera as the canvas needs it to place labels over 3D points.
struct WorldCamera {
    Matrix4x4 viewProjection;                   // world → clip space (depth −1..1)
    float x = 0, y = 0, width = 0, height = 0;  // viewport in screen pixels, top-left origin
};

// Screen pixels (top-left origin, y down) of a world point; false when it is behind the camera.
bool WorldToScreenPoint(const WorldCamera& camera, Vector3 world, Vector2& pixel);

class Canvas : public UiComponent {
public:
    Canvas() : UiComponent(Kind::Canvas) {}
    static constexpr int kExecutionOrder = -700;
    static void Reflect(engine::Reflector<Canvas>& r);

    // The window size every canvas scales to; the window module sets it on every resize.
    static void SetScreenSize(int width, int height);
    static Vector2 screenSize();

    Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = m; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Canvas size in canvas units.
    Vector2 size() const;
    RectTransform* rectTransform() const;

    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Vector2 ScreenToCanvas(Vector2 pixel) const;
    Vector3 CanvasToWorld(Vector2 canvasPoint) const;
    Vector2 WorldToCanvas(Vector3 world) const;
    // Canvas point of a 3D world point seen through `camera`; false when behind it.
    bool WorldToCanvasPoint(const WorldCamera& camera, Vector3 world, Vector2& out) const;

    // The world camera that WorldSpaceLabel components on this canvas use.
    void SetWorldCamera(const WorldCamera& camera) {
        _camera = camera;
        _hasCamera = true;
    }
    const WorldCamera* worldCamera() const { return _hasCamera ? &_camera : nullptr; }

    // Lays the tree out and collects the drawing order (pointer routing uses it too).
    void UpdateLayout();
    // Lays the tree out only; the next Raycast collects the drawing order afresh.
    void UpdatePlacements();
    // Appends this canvas's triangles to `out` (as of the last UpdateLayout).
    void BuildDrawList(CanvasDrawList& out) const;

    // The top-most object whose graphic catches touches at `pixel`, or nullptr.
    GameObject* Raycast(Vector2 pixel);

    // Enabled canvases, top-most (highest sorting order, then latest) first.
    static std::vector<Canvas*> AllTopFirst();
    static void ForceUpdateCanvases();
    // UpdatePlacements of every canvas.
    static void UpdateAllPlacements();
    // Lays out every canvas and appends their triangles, bottom-most canvas first: the
    // renderer's one call per frame.
    static void BuildAllDrawLists(CanvasDrawList& out);

    struct DrawItem {
        Graphic* graphic = nullptr;
        float alpha = 1;
        bool catchesTouches = false;
        bool clipped = false;
        CanvasClipRect clip;
    };
    // As of the last UpdateLayout (empty after UpdatePlacements).
    const std::vector<DrawItem>& drawItems() const { return _items; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LayOut(bool collect);
    void Visit(Transform& t, const Rect& parentRect, float alpha, bool blocks, bool clipped,
               CanvasClipRect clip);
    CanvasClipRect PixelBounds(const RectTransform& rt, const Rect& r) const;

    Vector2 _referenceResolution{1920, 1080};
    float _match = 0.5f;
    int _sortingOrder = 0;
    WorldCamera _camera;
    bool _hasCamera = false;
    std::vector<DrawItem> _items;
    bool _collecting = false;
    bool _itemsCurrent = false;  // collected by the last lay-out
    uint64_t _order = 0;
};

// A new object with a RectTransform under `parent` (or a root when null).
GameObject* CreateUiObject(World& world, std::string name, Transform* parent);
GameObject* CreateUiObject(std::string name, Transform* parent);

}  // namespace engine::ui
