// The battle's countdown: started with whole seconds when the battle has loaded, on scaled
// time, whatever the pause flag says. Zero or less: hidden and never expiring.
#pragma once

#include "engine/assets/reflection.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace varnholt {

class ScreenWorldUICountdownTimer : public engine::Component {
public:
    engine::Event<> expiredEvent;

    bool isShown() const { return _isShown; }
    bool isRunning() const { return _isRunning; }
    float remaining() const { return _remaining; }
    void StartTimer(int seconds);

    static void Reflect(engine::Reflector<ScreenWorldUICountdownTimer>& r) {
        r.Name("ScreenWorldUICountdownTimer");
    }

protected:
    void Update() override;

private:
    bool _isShown = false;
    bool _isRunning = false;
    float _remaining = 0;
};

}  // namespace varnholt
