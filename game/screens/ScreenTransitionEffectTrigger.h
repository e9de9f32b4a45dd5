// Transition effects passed with every queued screen change and played by the screen in one of
// two directions. The plain trigger plays the screen's own auto-controlled element transitions;
// the fade trigger darkens the whole display through the controller's fade image instead.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

class ScreenBase;

class ScreenTransitionEffectTrigger {
public:
    virtual ~ScreenTransitionEffectTrigger() = default;
    // Completes when every element transition has; at once without a UI or without elements.
    virtual engine::Task<void> PlayTransitionEffect(ScreenBase* screen,
                                                    eScreenElementTransitionDirection direction);
};

class ScreenTransitionEffectFadeTrigger : public ScreenTransitionEffectTrigger {
public:
    explicit ScreenTransitionEffectFadeTrigger(float duration) : _duration(duration) {}
    ScreenTransitionEffectFadeTrigger(engine::Color color, float duration)
        : _color(color), _duration(duration) {}

    // Out fades the display to the colour, going on from the cover already shown; In fades
    // back from the full colour.
    engine::Task<void> PlayTransitionEffect(ScreenBase* screen,
                                            eScreenElementTransitionDirection direction) override;
    engine::Color color() const { return _color; }
    float duration() const { return _duration; }

private:
    engine::Color _color{0, 0, 0, 1};
    float _duration = 0.5f;
};

}  // namespace varnholt
