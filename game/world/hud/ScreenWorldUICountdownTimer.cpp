/*
 * Counts a number of seconds down frame by frame and turns them into text. SetTimer loads the time
 * and shows or hides the object; Update takes the frame time off, rewrites the text when the whole
 * second changes and raises the expiry event at the end.
 */
#include "game/world/hud/ScreenWorldUICountdownTimer.h"

#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/defs/TextDefs.h"

namespace varnholt {

void ScreenWorldUICountdownTimer::Reflect(engine::Reflector<ScreenWorldUICountdownTimer>& r) {
    r.Name("ScreenWorldUICountdownTimer")
        .Operation("SetTimer", &ScreenWorldUICountdownTimer::SetTimer)
        .Event("expiredEvent", &ScreenWorldUICountdownTimer::expiredEvent);
}

void ScreenWorldUICountdownTimer::Awake() {
    _text = gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    ShowText(0);
}

bool ScreenWorldUICountdownTimer::isShown() const { return gameObject()->activeSelf(); }

void ScreenWorldUICountdownTimer::SetTimer(float seconds) {
    _remainingTime = seconds;
    gameObject()->SetActive(seconds > 0);
}

void ScreenWorldUICountdownTimer::Update() {
    if (_remainingTime <= 0) return;
    _remainingTime -= engine::Time::deltaTime();
    if (_remainingTime <= 0) {
        // Zeroed before the event goes out and not touched after it, so a listener may call
        // SetTimer from its handler and the new time stands.
        _remainingTime = 0;
        ShowText(0);
        expiredEvent.Invoke();
        return;
    }
    // Rounded up: 89.2 left reads 90, and 0.3 left counts as 1, so zero is kept for the expiry.
    int whole = static_cast<int>(std::ceil(_remainingTime));
    if (whole == _lastUpdatedTextTime) return;
    _lastUpdatedTextTime = whole;
    ShowText(whole);
}

void ScreenWorldUICountdownTimer::ShowText(int wholeSeconds) {
    if (engine::ui::Text* text = _text.get())
        text->SetText(TextDefs::GetCountdownDigitalText(wholeSeconds));
}

}  // namespace varnholt
