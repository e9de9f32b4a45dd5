/*
 * Passes a component's requests on to the world of its game object, so _gameObject must be set
 * first, as GameObject::AddComponent does.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    _gameObject->world().EnableChanged(this);
}

bool Component::isActiveAndEnabled() const { return _enableCalled && !_pendingDestroy; }

void Component::StartRoutine(Task<void> routine) {
    _gameObject->world().scheduler().Start(std::move(routine), lifeToken());
}

void Component::StopAllRoutines() {
    // The life token is the key: it matches the one StartRoutine handed over with each routine.
    _gameObject->world().scheduler().StopOwnedBy(lifeToken().get());
}

}  // namespace engine
