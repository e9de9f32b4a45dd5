// The harbour hub. For now only the end of the loading chain: a screen of type Hub with an
// empty scene; its buildings, battle button and top bar come with the hub's own work.
#pragma once

#include "engine/assets/fwd.h"
#include "game/screens/ScreenBase.h"

namespace varnholt {

class ScreenHub : public ScreenBase {
public:
    eScreenType screenType() const override { return eScreenType::Hub; }
    static void Reflect(engine::Reflector<ScreenHub>& r);
};

}  // namespace varnholt
