// A script step that plays the timeline on its own object (hidden until then): a cut-scene,
// optionally as a full-screen takeover of the battle (input off, the battle's elements out, the
// world paused). It completes whenever the timeline stops, by reaching its end or by being
// stopped, so switching a playing one off also runs its chain.
#pragma once

#include "engine/core/life.h"
#include "game/world/scripting/ScreenWorldProgressionActivator.h"

namespace engine {
class TimelinePlayer;
}  // namespace engine

namespace varnholt {

class ScreenWorldTimelineActivator : public ScreenWorldProgressionActivator {
public:
    static void Reflect(engine::Reflector<ScreenWorldTimelineActivator>& r);

    bool isFullscreenTakeover() const { return _isFullscreenTakeover; }
    engine::TimelinePlayer* director() const { return _director.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnActivate(ScreenWorldActivatorGroup* activatorGroup) override;
    void OnDeactivate(ScreenWorldActivatorGroup* activatorGroup) override;

private:
    bool _isFullscreenTakeover = false;
    engine::Ref<engine::TimelinePlayer> _director;
};

}  // namespace varnholt
