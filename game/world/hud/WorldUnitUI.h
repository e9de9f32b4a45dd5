// The floating display over a ship: its health bar, and for a captain's ship the name. The
// labels follow the hull as the main camera sees it; the canvas is given that camera each frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/ui/fwd.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class WorldUnitUIHealthBar;

class WorldUnitUI : public engine::Component {
public:
    static void Reflect(engine::Reflector<WorldUnitUI>& r);

    WorldUnitUIHealthBar* healthBarUi() const { return _healthBarUi.get(); }
    // An escort's bar stays hidden while its health is full.
    void MarkAsChild();

protected:
    void Awake() override;
    // Before the labels place themselves after the updates.
    void Update() override;

private:
    engine::Ref<WorldUnitUIHealthBar> _healthBarUi;
    engine::Ref<engine::ui::Canvas> _canvas;
};

class WorldUnitUINpc : public WorldUnitUI {
public:
    static void Reflect(engine::Reflector<WorldUnitUINpc>& r);
};

}  // namespace varnholt
