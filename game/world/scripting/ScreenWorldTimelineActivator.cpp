/*
 * Plays the timeline on the activator's own object as a script step. Awake links the player's
 * stopped event to TriggerComplete, Start hides the object unless a step is already on, and
 * OnActivate shows and plays it. OnDeactivate stops and hides it, and a full-screen step also
 * takes over the world for that time.
 */
#include "game/world/scripting/ScreenWorldTimelineActivator.h"

#include <memory>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/timeline/timeline_player.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"
#include "game/world/ScreenWorld.h"

namespace varnholt {

void ScreenWorldTimelineActivator::Reflect(engine::Reflector<ScreenWorldTimelineActivator>& r) {
    r.Name("ScreenWorldTimelineActivator")
        .Base<ScreenWorldProgressionActivator>()
        .Field("isFullscreenTakeover", &ScreenWorldTimelineActivator::_isFullscreenTakeover);
}

void ScreenWorldTimelineActivator::Awake() {
    _director = gameObject()->GetComponent<engine::TimelinePlayer>();
    if (engine::TimelinePlayer* player = _director.get())
        player->stoppedEvent.Subscribe(this, [this] { TriggerComplete(); });
}

void ScreenWorldTimelineActivator::Start() {
    if (!isActive()) gameObject()->SetActive(false);
}

void ScreenWorldTimelineActivator::OnActivate(ScreenWorldActivatorGroup*) {
    // The takeover is requested before the object is shown and the timeline starts.
    if (_isFullscreenTakeover)
        if (ScreenWorld* world = screenWorld())
            world->AddTakeover(std::make_shared<ScreenTransitionEffectTrigger>());
    gameObject()->SetActive(true);
    if (engine::TimelinePlayer* player = _director.get()) player->Play();
}

void ScreenWorldTimelineActivator::OnDeactivate(ScreenWorldActivatorGroup*) {
    // Stopping comes before hiding and before the takeover is released. If the timeline was
    // playing, this also raises the stopped event and so runs the completion chain.
    if (engine::TimelinePlayer* player = _director.get()) player->Stop();
    gameObject()->SetActive(false);
    if (_isFullscreenTakeover)
        if (ScreenWorld* world = screenWorld())
            world->ReleaseTakeover(std::make_shared<ScreenTransitionEffectTrigger>());
}

}  // namespace varnholt
