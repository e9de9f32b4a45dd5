/*
 * Drives the scale and opacity of one game object from the progress of a timeline clip.
 * CreateBehaviour hands the player a behaviour that resolves the target on start, turns clip time
 * into a progress from 0 to 1 and asks the clip for the values through ScaleAt and AlphaAt. The
 * behaviour reads the clip by reference, so the clip has to outlive it.
 */
#include "game/screens/results/UIPopTimelineClip.h"

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/timeline/timeline_player.h"
#include "engine/timeline/timeline_reflection.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"

namespace varnholt {

namespace {
class PopBehaviour : public engine::TimelineClipBehaviour {
public:
    explicit PopBehaviour(const UIPopTimelineClip& clip) : _clip(clip) {}
    void OnStart(engine::TimelinePlayer& player) override {
        _target = player.Resolve<engine::GameObject>(_clip.target());
        Apply(0);
    }
    void OnUpdate(engine::TimelinePlayer&, double clipTime) override {
        const double span = _clip.duration();
        // A clip without length has no progress to divide by and goes straight to its end values.
        Apply(span > 0 ? static_cast<float>(clipTime / span) : 1);
    }
    // The last update may fall short of the span, so the end values are written once more here.
    void OnStop(engine::TimelinePlayer&) override { Apply(1); }

private:
    void Apply(float t) {
        engine::GameObject* target = _target.get();
        if (!target) return;
        t = engine::Mathf::Clamp01(t);
        const float scale = _clip.ScaleAt(t);
        target->transform().SetLocalScale({scale, scale, scale});
        if (auto* group = target->GetComponent<engine::ui::CanvasGroup>())
            group->SetAlpha(_clip.AlphaAt(t));
    }

    const UIPopTimelineClip& _clip;
    engine::Ref<engine::GameObject> _target;
};
}  // namespace

std::unique_ptr<engine::TimelineClipBehaviour> UIPopTimelineClip::CreateBehaviour(
    engine::TimelinePlayer&) const {
    return std::make_unique<PopBehaviour>(*this);
}

float UIPopTimelineClip::ScaleAt(float t) const {
    // The ease overshoots, so the scale passes _toScale for a moment before it settles there.
    return _fromScale + (_toScale - _fromScale) * engine::EvaluateEase(engine::Ease::OutBack, t);
}

// Linear, unlike the scale: from 0.2 to 1, half way through gives 0.6, and the opacity doesn't
// leave that range.
float UIPopTimelineClip::AlphaAt(float t) const { return _fromAlpha + (_toAlpha - _fromAlpha) * t; }

void UIPopTimelineClip::Reflect(engine::Reflector<UIPopTimelineClip>& r) {
    r.Name("UIPopTimelineClip")
        .Base<engine::TimelineClip>()
        .Field("target", &UIPopTimelineClip::_target)
        .Field("fromScale", &UIPopTimelineClip::_fromScale)
        .Field("toScale", &UIPopTimelineClip::_toScale)
        .Field("fromAlpha", &UIPopTimelineClip::_fromAlpha)
        .Field("toAlpha", &UIPopTimelineClip::_toAlpha);
}

}  // namespace varnholt
