// A timeline clip that pops an interface element in or out over its span: the element's scale
// goes from `fromScale` to `toScale` with an overshooting ease and its canvas group's opacity
// from `fromAlpha` to `toAlpha`; the end values hold once the span is over.
#pragma once

#include "engine/timeline/timeline_asset.h"

namespace varnholt {

class UIPopTimelineClip : public engine::TimelineClip {
public:
    std::unique_ptr<engine::TimelineClipBehaviour> CreateBehaviour(
        engine::TimelinePlayer& player) const override;

    const engine::TimelineReference& target() const { return _target; }
    float ScaleAt(float t) const;
    float AlphaAt(float t) const;

    static void Reflect(engine::Reflector<UIPopTimelineClip>& r);

private:
    engine::TimelineReference _target;
    float _fromScale = 0, _toScale = 1;
    float _fromAlpha = 1, _toAlpha = 1;
};

}  // namespace varnholt
