// Objectives met when spawn points below them are depleted (their ship sunk, their treasure
// gathered): complete once no more than the threshold of them is left, or, with the global
// count, once the arena's controller holds no more than the threshold of live units or items.
// A threshold of 0 asks for all of them.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/items/WorldItemSpawnPoint.h"
#include "game/world/scripting/ScreenWorldObjective.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitNpcSpawnPoint.h"

namespace varnholt {

// Shared tally for both kinds of spawn point. TPoint must offer a depletedEvent that passes the
// point itself, and TController is whatever the derived class's LiveCount can count.
template <class TPoint, class TController>
class ScreenWorldObjectiveDepleteSpawnPoint : public ScreenWorldObjective {
public:
    bool useGlobalSpawnPointCount() const { return _useGlobalSpawnPointCount; }
    const std::vector<TPoint*>& spawnPoints() const { return _spawnPoints; }
    const std::vector<TPoint*>& depletedSpawnPoints() const { return _depletedSpawnPoints; }
    TController* controller() const { return _controller.get(); }

    void Activate() override {
        // A repeated Activate would subscribe a second time, and each depletion would then reach
        // the handler twice.
        if (isActive()) return;
        ScreenWorldObjective::Activate();
        // Only depletions reported from here on are tallied; a point emptied while the objective
        // was off is not added.
        for (TPoint* point : _spawnPoints)
            _depleted.emplace_back(point->depletedEvent,
                                   [this](TPoint* p) { SpawnPointDepletedHandler(p); });
    }
    void Deactivate() override {
        if (!isActive()) return;
        ScreenWorldObjective::Deactivate();
        // Links and tally go together, so an objective armed again starts with no point counted as
        // depleted.
        _depleted.clear();
        _depletedSpawnPoints.clear();
    }

protected:
    // The controller's live units or items.
    virtual int LiveCount(const TController& controller) const = 0;

    void Awake() override {
        _spawnPoints = gameObject()->GetComponentsInChildren<TPoint>(true);
        // A controller among the parents is preferred, and the world is searched only when there
        // is none. Both may fail, so the handler tests for null.
        _controller = gameObject()->template GetComponentInParent<TController>(true);
        if (!_controller)
            _controller = gameObject()->world().template FindObjectOfType<TController>(true);
    }

    bool _useGlobalSpawnPointCount = false;
    // The threshold for both checks: points left below this object and, with the global count,
    // live units or items in the controller. The derived classes publish it under their own names.
    int _completeOnRemainingCount = 0;

private:
    // Runs only when a point reports depletion, so a drop in the controller's live count is not
    // noticed until the next such report.
    void SpawnPointDepletedHandler(TPoint* point) {
        // Each point is tallied once however often it reports, which keeps the tally no larger
        // than _spawnPoints and the unsigned subtraction below from wrapping.
        if (std::find(_depletedSpawnPoints.begin(), _depletedSpawnPoints.end(), point) ==
            _depletedSpawnPoints.end())
            _depletedSpawnPoints.push_back(point);
        // The global count is an additional way to complete. With no controller, or too many still
        // live, control falls through to the local count; the return keeps one depletion from
        // completing twice.
        if (_useGlobalSpawnPointCount) {
            TController* live = _controller.get();
            if (live && LiveCount(*live) <= _completeOnRemainingCount) {
                Complete();
                return;
            }
        }
        // With five points and a threshold of 2, the third depletion leaves 5 - 3 = 2 and
        // completes. With a threshold of 0 it takes all five.
        int remaining = static_cast<int>(_spawnPoints.size() - _depletedSpawnPoints.size());
        if (remaining <= _completeOnRemainingCount) Complete();
    }

    // Gathered once in Awake and used in Activate without a check, so these points must outlive
    // every arming of the objective.
    std::vector<TPoint*> _spawnPoints;
    std::vector<TPoint*> _depletedSpawnPoints;
    engine::Ref<TController> _controller;
    std::vector<engine::ScopedSubscription<TPoint*>> _depleted;
};

class ScreenWorldObjectiveDepleteUnitNpcSpawnPoint
    : public ScreenWorldObjectiveDepleteSpawnPoint<WorldUnitNpcSpawnPoint,
                                                   ScreenWorldUnitController> {
public:
    static void Reflect(engine::Reflector<ScreenWorldObjectiveDepleteUnitNpcSpawnPoint>& r);
    int completeOnRemainingUnitCount() const { return _completeOnRemainingCount; }
    ScreenWorldUnitController* unitController() const { return controller(); }

protected:
    // With the global count, any NPC unit the controller counts holds the objective back,
    // whichever spawn point it came from.
    int LiveCount(const ScreenWorldUnitController& units) const override {
        return units.npcUnitCount();
    }
};

class ScreenWorldObjectiveDepleteItemSpawnPoint
    : public ScreenWorldObjectiveDepleteSpawnPoint<WorldItemSpawnPoint, ScreenWorldItemController> {
public:
    static void Reflect(engine::Reflector<ScreenWorldObjectiveDepleteItemSpawnPoint>& r);
    int completeOnRemainingItemCount() const { return _completeOnRemainingCount; }
    ScreenWorldItemController* itemController() const { return controller(); }

protected:
    int LiveCount(const ScreenWorldItemController& items) const override {
        return items.itemCount();
    }
};

}  // namespace varnholt
