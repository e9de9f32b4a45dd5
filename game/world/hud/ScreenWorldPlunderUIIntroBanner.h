// The banner that opens a plunder battle with its title and objective, shown and hidden by the
// battle's script.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/ui/fwd.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenWorldPlunderUIIntroBanner : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldPlunderUIIntroBanner>& r);
    engine::ui::Text* title() const { return _title.get(); }
    engine::ui::Text* objective() const { return _objective.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _objective;
};

}  // namespace varnholt
