// The root of a screen's user interface: a canvas group that gates input, and an optional
// dimming overlay behind the content. A screen takes no input until it is activated.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class ColorOverlayUI;

class ScreenBaseUI : public engine::Component {
public:
    static constexpr float _kBackgroundFadeAlpha = 0.3f;
    static constexpr float _kBackgroundFadeSpeed = 2.0f;

    engine::Transform* foregroundTrans() const { return _foregroundTrans.get(); }
    engine::Transform* backgroundTrans() const { return _backgroundTrans.get(); }
    engine::ui::RectTransform* rectTransform() const { return _rectTransform.get(); }
    bool isBackgroundColorOverlay() const { return bool(_backgroundColorOverlay); }
    ColorOverlayUI* backgroundColorOverlay() const { return _backgroundColorOverlay.get(); }

    // Started without waiting; alpha >= 0 replaces the colour's own opacity.
    void CreateBackgroundColorOverlay(engine::Color color, float alpha);
    engine::Task<void> RemoveBackgroundColorOverlay();
    void SetInteractable(bool value);
    bool IsInteractable() const;

    // For code-built screens, before the component comes alive.
    void SetTransforms(engine::Transform* background, engine::Transform* foreground);

    static void Reflect(engine::Reflector<ScreenBaseUI>& r);

protected:
    void Awake() override;

private:
    engine::Task<void> FadeInOverlay(float alpha);

    engine::TransformRef _backgroundTrans;
    engine::TransformRef _foregroundTrans;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<ColorOverlayUI> _backgroundColorOverlay;
};

}  // namespace varnholt
