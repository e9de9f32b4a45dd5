/*
 * Runs a script step by passing each activation or deactivation on to the activators on the same
 * object. Calls come from the world's status event or directly from other code, and both take the
 * same path. The world and the activator list are looked up once and shared by all later calls.
 * The group does not check whether it is already active; repeated calls are left to the activators
 * to filter.
 */
#include "game/world/scripting/ScreenWorldActivatorGroup.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/app/App.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/world/BattleInfo.h"
#include "game/world/ScreenWorld.h"
#include "game/world/scripting/ScreenWorldActivator.h"

namespace varnholt {

void ScreenWorldActivatorGroup::Reflect(engine::Reflector<ScreenWorldActivatorGroup>& r) {
    r.Name("ScreenWorldActivatorGroup")
        .Field("activateOnWorldStatus", &ScreenWorldActivatorGroup::_activateOnWorldStatus)
        .Field("deactivateOnWorldStatus", &ScreenWorldActivatorGroup::_deactivateOnWorldStatus)
        .Field("analyticsReferenceId", &ScreenWorldActivatorGroup::_analyticsReferenceId);
}

void ScreenWorldActivatorGroup::Awake() {
    FindCollaborators();
    // From creation until destruction, whether the group's object is shown or not.
    if (ScreenWorld* world = _screenWorld.get())
        world->statusChangedEvent.Subscribe(
            this, [this](eScreenWorldStatus status) { ScreenWorldStatusChanged(status); });
}

void ScreenWorldActivatorGroup::FindCollaborators() const {
    if (_found) return;
    // Set before the search and never cleared, so the search runs only once: a world or activator
    // added later is not picked up, even if nothing was found.
    _found = true;
    // Arena content keeps its controllers beside the world screen rather than below it.
    _screenWorld = gameObject()->GetComponentInParent<ScreenWorld>(true);
    if (!_screenWorld) _screenWorld = gameObject()->world().FindObjectOfType<ScreenWorld>(true);
    std::vector<ScreenWorldActivator*> found;
    gameObject()->GetComponents(found);
    // Kept as Refs, so the loops below can test each activator before calling it.
    _activators.assign(found.begin(), found.end());
}

ScreenWorld* ScreenWorldActivatorGroup::screenWorld() const {
    FindCollaborators();
    return _screenWorld.get();
}

const std::vector<engine::Ref<ScreenWorldActivator>>& ScreenWorldActivatorGroup::activators()
    const {
    FindCollaborators();
    return _activators;
}

void ScreenWorldActivatorGroup::ScreenWorldStatusChanged(eScreenWorldStatus status) {
    // None is the default of both fields and means "not by status", so it must not be compared
    // with them: an unset group would otherwise match it.
    if (status == eScreenWorldStatus::None) return;
    if (status == _activateOnWorldStatus) Activate(this);
    // Tested separately from the line above: a group with the same status in both fields is
    // activated and then deactivated in one call.
    if (status == _deactivateOnWorldStatus) Deactivate(this);
}

void ScreenWorldActivatorGroup::Activate(ScreenWorldActivatorGroup* activatorGroup) {
    // Only groups with a reference id are reported, and the report goes out before the activators
    // run.
    if (!_analyticsReferenceId.empty()) SendActivatedEvent();
    // A copy: an activator's chain may reach this group again while the loop runs.
    std::vector<engine::Ref<ScreenWorldActivator>> list = activators();
    for (const auto& activator : list)
        if (activator) activator->Activate(activatorGroup);
}

void ScreenWorldActivatorGroup::Deactivate(ScreenWorldActivatorGroup* activatorGroup) {
    // Copied for the same reason as in Activate; stopping a step sends nothing to analytics.
    std::vector<engine::Ref<ScreenWorldActivator>> list = activators();
    for (const auto& activator : list)
        if (activator) activator->Deactivate(activatorGroup);
}

void ScreenWorldActivatorGroup::SendActivatedEvent() const {
    AnalyticsController* analytics = App::analytics();
    if (!analytics) return;
    // Stays empty if any link from the world to the battle info is absent; the event is sent all
    // the same.
    std::string battleId;
    if (ScreenWorld* world = screenWorld())
        if (ScreenWorldInitialiseData* data = world->initialiseData())
            if (data->battleData() && data->battleData()->info())
                battleId = data->battleData()->info()->id();
    analytics->SendEvent(AnalyticEvent::kBattleProgressiveActivatorActivatedKey,
                         {{AnalyticProperties::kBattleIdKey, battleId},
                          {AnalyticProperties::kBattleActivatorIdKey, _analyticsReferenceId}});
}

}  // namespace varnholt
