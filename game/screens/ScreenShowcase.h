// Opens a screen once, over the first screen of the authored type that comes up, as soon as
// that screen is active and no transition runs: a screen as a player meets it, for pictures
// (`--scene ShipyardShowcase --screenshot ...`). Each showcase says what it opens.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

class ScreenController;

class ScreenShowcase : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenShowcase>& r);

protected:
    void Update() final;
    // Once, in the frame the screen below is ready.
    virtual void Open(ScreenController& screens) = 0;
    // Every frame after that.
    virtual void UpdateOpened(ScreenController&) {}

private:
    eScreenType _overScreenType = eScreenType::None;
    bool _opened = false;
};

}  // namespace varnholt
