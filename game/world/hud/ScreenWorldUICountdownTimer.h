// The battle's countdown, on scaled time whatever the pause flag says. It shows whole seconds
// rounded up (90 for the first second of 90) and the zero text once it runs out, raising its
// expiry exactly once. Zero or less: hidden and never expiring.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/life.h"
#include "engine/ui/fwd.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class ScreenWorldUICountdownTimer : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldUICountdownTimer>& r);

    engine::Event<> expiredEvent;

    float remainingTime() const { return _remainingTime; }
    int lastUpdatedTextTime() const { return _lastUpdatedTextTime; }
    bool isShown() const;
    engine::ui::Text* text() const { return _text.get(); }

    void SetTimer(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowText(int wholeSeconds);

    engine::Ref<engine::ui::Text> _text;
    float _remainingTime = 0;
    int _lastUpdatedTextTime = 0;
};

}  // namespace varnholt
