// The banner shown while the player's ship waits to come back: it pops in half a second after
// the ship sinks and shrinks away when the new ship is out.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenWorldUIRespawning : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldUIRespawning>& r);

    static constexpr float kShowDelay = 0.5f;
    static constexpr float kScaleDuration = 0.5f;

    engine::ui::Text* respawningText() const { return _respawningText.get(); }
    void Show(bool value);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Text> _respawningText;
    engine::Tween _tween;
};

}  // namespace varnholt
