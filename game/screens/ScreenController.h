// The one service that shows screens. Every screen lives in a scene of its own, loaded
// additively; the loaded screens form a stack (the hierarchy, bottom first), which changes only
// through one queue of transitions run strictly one at a time: activate, deactivate, cache
// (keep loaded but hidden under a newer screen) and uncache (bring it back).
//
// Choices of this controller: an activation that fails (no scene, a scene that does not load,
// no screen on its first root) logs, is dropped and the queue moves on; when a make-way step
// deactivates several screens at once, the queued activation starts with the first unload and
// the later unloads are told apart by the group they belong to, so they never release the
// queue again.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/screens/ScreenBase.h"

namespace varnholt {

class ScreenControllerUI;
class ScreenTransitionData;
class ScreenTransitionActivateData;

class ScreenController : public engine::Component {
public:
    // Raised when a new screen has been set up and pushed, before its activation starts.
    engine::Event<ScreenBase*> screenActivateStartedEvent;
    // Raised when a deactivated screen's scene has been unloaded; the screen itself is gone by
    // then, so the event names its type.
    engine::Event<eScreenType> screenDeactivateFinishedEvent;

    ScreenControllerUI* ui() const { return _ui.get(); }
    eScreenType startingScreenType() const { return _startingScreenType; }
    void SetStartingScreenType(eScreenType type) { _startingScreenType = type; }

    void QueueActivation(eScreenType screenType,
                         std::optional<engine::AssetReference> sceneOverrideReference = {},
                         std::shared_ptr<IScreenInitialiseData> initialiseData = nullptr,
                         ScreenEffect effectOut = nullptr, ScreenEffect effectIn = nullptr,
                         eScreenActivationTransitionType activationTransitionType =
                             eScreenActivationTransitionType::None);
    void QueueDeactivation(ScreenBase* screen, ScreenEffect effectOut = nullptr,
                           ScreenEffect effectIn = nullptr);
    void AddQueueActivation(eScreenType screenType,
                            std::optional<engine::AssetReference> sceneOverrideReference,
                            std::shared_ptr<IScreenInitialiseData> initialiseData,
                            ScreenEffect effectOut, ScreenEffect effectIn,
                            eScreenActivationTransitionType activationTransitionType);
    void AddQueueDeactivation(ScreenBase* screen, ScreenEffect effectOut);
    void AddQueueCache(ScreenBase* screen, ScreenEffect effectOut);
    void AddQueueUncache(ScreenBase* screen, ScreenEffect effectIn);
    void TryProgressScreenTransitionQueue();

    ScreenBase* GetCurrentScreen() const;
    ScreenBase* GetScreenBellowCurrent() const;
    bool IsScreenInHierarchy(eScreenType type) const;
    bool IsScreenInQueueToActivate(eScreenType type) const;
    bool IsScreenInHierarchyOrQueue(eScreenType type) const {
        return IsScreenInHierarchy(type) || IsScreenInQueueToActivate(type);
    }
    template <class T>
    T* GetScreenFromHierarchy(eScreenType type) const {
        for (const auto& s : _screens)
            if (s && s->screenType() == type)
                if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    template <class T>
    bool IsCurrentScreen() const {
        ScreenBase* s = GetCurrentScreen();
        return s && typeid(*s) == typeid(T);
    }
    std::vector<ScreenBase*> screens() const;
    bool isBusy() const { return bool(_currentScreenTransition); }
    size_t queuedCount() const { return _screenTransitionQueue.size(); }

    static void Reflect(engine::Reflector<ScreenController>& r);

protected:
    void Awake() override;
    void Start() override;

private:
    void PreActivateScreen(std::shared_ptr<ScreenTransitionActivateData> data);
    engine::Task<void> ActivateScreen(std::shared_ptr<ScreenTransitionActivateData> data);
    void DeactivateScreen(ScreenBase* screen, ScreenEffect effectOut,
                          std::shared_ptr<bool> makeWayGroupReleased = nullptr);
    void CacheScreen(ScreenBase* screen, ScreenEffect effectOut);
    void UncacheScreen(ScreenBase* screen, ScreenEffect effectIn);
    void FollowTransitions(ScreenBase& screen);
    void ScreenDeactivateFinishedHandler(ScreenBase* screen);
    engine::Task<void> FinishDeactivation(engine::SceneInstance scene, eScreenType type,
                                          std::shared_ptr<bool> makeWayGroupReleased);
    void FinishCurrentTransition();

    eScreenType _startingScreenType = eScreenType::AppLoading;
    engine::Ref<ScreenControllerUI> _ui;
    std::deque<std::shared_ptr<ScreenTransitionData>> _screenTransitionQueue;
    std::shared_ptr<ScreenTransitionData> _currentScreenTransition;
    std::vector<engine::Ref<ScreenBase>> _screens;
    // Screens deactivated together to make way, with their group's "queue released" flag.
    std::map<const ScreenBase*, std::shared_ptr<bool>> _makeWayGroups;
};

}  // namespace varnholt
