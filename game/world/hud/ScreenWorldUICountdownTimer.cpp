#include "game/world/hud/ScreenWorldUICountdownTimer.h"

#include "engine/core/time.h"

namespace varnholt {

void ScreenWorldUICountdownTimer::StartTimer(int seconds) {
    _isShown = _isRunning = seconds > 0;
    _remaining = seconds > 0 ? static_cast<float>(seconds) : 0;
}

void ScreenWorldUICountdownTimer::Update() {
    if (!_isRunning) return;
    _remaining -= engine::Time::deltaTime();
    if (_remaining > 0) return;
    _remaining = 0;
    _isRunning = false;
    expiredEvent.Invoke();
}

}  // namespace varnholt
