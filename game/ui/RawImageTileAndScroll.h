// A texture tiled over its rectangle at its own pixel size and scrolled endlessly (the
// backgrounds behind panels).
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class RawImageTileAndScroll : public engine::Component {
public:
    // Texture widths per second ÷ 10, along each axis.
    float scrollSpeedX = 0;
    float scrollSpeedY = 0;
    // Follows size changes of the rectangle every frame.
    bool scaleOnUpdate = false;

    engine::ui::RawImage* image() const { return _image.get(); }
    // UV size = rectangle size ÷ texture size; the offset is kept, or zeroed with `resetUV`.
    void RefreshTextureScale(bool resetUV);
    // Wraps into [0, 1).
    static float Wrap(float v);

    static void Reflect(engine::Reflector<RawImageTileAndScroll>& r);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::ui::RawImage> _image;
    engine::Ref<engine::ui::RectTransform> _rectTrans;
};

}  // namespace varnholt
