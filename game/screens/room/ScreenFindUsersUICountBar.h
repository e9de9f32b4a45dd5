// The room's "found of wanted" counter with a spinner that turns while captains gather.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/ui/fwd.h"

namespace varnholt {

class ScreenFindUsersUICountBar : public engine::Component {
public:
    engine::ui::Text* count() const { return _count.get(); }
    void SetCount(int count, int max);

    static void Reflect(engine::Reflector<ScreenFindUsersUICountBar>& r);

protected:
    void Update() override;

private:
    engine::Ref<engine::ui::Text> _count;
    engine::TransformRef _spinnerTransform;
    float _spinnerSpeed = -100;  // degrees per second
};

}  // namespace varnholt
