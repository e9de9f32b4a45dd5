// The hint to hold the phone with both hands, shown and hidden by the battle's script.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/ui/fwd.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenWorldUIOnboardingHoldDevice : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldUIOnboardingHoldDevice>& r);
    engine::ui::Text* text() const { return _text.get(); }

protected:
    void Start() override;

private:
    engine::Ref<engine::ui::Text> _text;
};

}  // namespace varnholt
