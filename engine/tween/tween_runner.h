// Ticks the tweens of a world once per frame, before every ordinary component's Update. Made by
// the first tween in a scene of its own ("Tweens"), so screen scenes coming and going leave it
// alone; destroying it (or its world) kills its tweens without callbacks.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

namespace detail {
class TweenCore;
}

class TweenRunner : public Component {
public:
    static constexpr int kExecutionOrder = -1000;

    // The runner of the current world, created when missing; nullptr without a world.
    static TweenRunner* Get();
    static TweenRunner* Find();  // without creating one

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Advances every tween by the frame's scaled or unscaled time, as each tween's clock says.
    void Tick(float deltaTime, float unscaledDeltaTime);
    int KillTargeted(const void* target, bool complete);
    int activeCount() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    std::vector<std::shared_ptr<detail::TweenCore>> _added;
    bool _ticking = false;
};

}  // namespace engine
