// The shipyard building: its label's badge shows while some ship purchase or upgrade is
// affordable.
#pragma once

#include "game/screens/hub/ScreenHubSelectable.h"

namespace varnholt {

class ScreenHubSelectableShipyard : public ScreenHubSelectable {
public:
    bool IsShowNotification() const override;
    static void Reflect(engine::Reflector<ScreenHubSelectableShipyard>& r);
};

// The tavern: a building with nothing of its own yet.
class ScreenHubSelectableTavern : public ScreenHubSelectable {
public:
    static void Reflect(engine::Reflector<ScreenHubSelectableTavern>& r);
};

}  // namespace varnholt
