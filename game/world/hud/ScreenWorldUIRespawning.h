// The banner shown while the player's ship is waiting to come back.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/component.h"

namespace varnholt {

class ScreenWorldUIRespawning : public engine::Component {
public:
    bool isShown() const { return _isShown; }
    void Show() { _isShown = true; }
    void Hide() { _isShown = false; }

    static void Reflect(engine::Reflector<ScreenWorldUIRespawning>& r) {
        r.Name("ScreenWorldUIRespawning");
    }

private:
    bool _isShown = false;
};

}  // namespace varnholt
