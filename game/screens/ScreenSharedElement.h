// A user-interface element that lives on across screens (the player's top bar). When a newly
// loaded screen brings a second element of the same class, the new one is removed and the one
// already shown moves into its place.
#pragma once

#include "engine/assets/fwd.h"
#include "engine/core/component.h"

namespace varnholt {

class ScreenElementTransition;

class ScreenSharedElement : public engine::Component {
public:
    static constexpr int kExecutionOrder = -10;

    virtual void SetUp() { ResumeScreenControlledTransitioning(); }
    void PauseScreenControlledTransitioning();
    void ResumeScreenControlledTransitioning();
    // Under `parent`, keeping the world placement, with every component on its object enabled.
    void GrabElement(engine::Transform* parent);
    ScreenElementTransition* elementTransition() const { return _elementTransition.get(); }

    static void Reflect(engine::Reflector<ScreenSharedElement>& r);

protected:
    void Awake() override;
    void Start() override { AddEvents(); }
    void OnDestroy() override { RemoveEvents(); }
    virtual void AddEvents() {}
    virtual void RemoveEvents() {}

private:
    engine::Ref<ScreenElementTransition> _elementTransition;
};

}  // namespace varnholt
