// Base of every screen: the four transitions the controller starts (activate, deactivate,
// cache, uncache), each a fixed order of hooks, waits and effects ending in a finished event,
// and counted takeovers that switch input off and play an out effect on the first and the
// reverse on the last release.
#pragma once

#include <memory>

#include "engine/assets/catalogue.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

class ScreenBaseUI;
class ScreenTransitionEffectTrigger;
using ScreenEffect = std::shared_ptr<ScreenTransitionEffectTrigger>;

class ScreenBase : public engine::Component {
public:
    engine::Event<ScreenBase*> activateTransitionFinishedEvent;
    engine::Event<ScreenBase*> deactivateTransitionFinishedEvent;
    engine::Event<ScreenBase*> cacheTransitionFinishedEvent;
    engine::Event<ScreenBase*> uncahceTransitionFinishedEvent;

    ScreenBaseUI* ui() const { return _ui.get(); }
    virtual eScreenType screenType() const { return eScreenType::None; }
    const engine::SceneInstance& associatedSceneInstance() const {
        return _associatedSceneInstance;
    }
    eScreenStatus status() const { return _status; }
    eScreenTransitionStatus transitionStatus() const { return _transitionStatus; }
    int takeoverCount() const { return _takeoverCount; }
    bool isInputEnabled() const { return _isInputEnabled; }

    void SetAssociatedSceneInstance(engine::SceneInstance sceneInstance) {
        _associatedSceneInstance = std::move(sceneInstance);
    }

    // Receives the activation's data before the screen enters the hierarchy.
    virtual void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData);

    // Started by the screen controller only; each ends through its finished event.
    void Activate(ScreenEffect transitionEffect);
    void Deactivate(ScreenEffect transitionEffect);
    void Cache(ScreenEffect transitionEffect);
    void Uncache(ScreenEffect transitionEffect);

    void AddTakeover(ScreenEffect effectTrigger);
    void ReleaseTakeover(ScreenEffect effectTrigger);
    virtual engine::Task<void> AddTakeoverAsync(ScreenEffect effectTrigger);
    virtual engine::Task<void> ReleaseTakeoverAsync(ScreenEffect effectTrigger);

    void PlayTransitionEffect(ScreenEffect transitionEffect,
                              eScreenElementTransitionDirection direction);
    engine::Task<void> PlayTransitionEffectAsync(ScreenEffect transitionEffect,
                                                 eScreenElementTransitionDirection direction);

    virtual void EnableInput();
    virtual void DisableInput();

protected:
    void Awake() override;

    virtual void ActivatePre() {}
    virtual void ActivatePost() {}
    virtual void DeactivatePre() {}
    virtual void DeactivatePost() {}
    virtual void CachePre() {}
    virtual void CachePost() {}
    virtual void UncachePre() {}
    virtual void UncachePost() {}
    virtual engine::Task<void> Load();
    virtual engine::Task<void> Unload();

private:
    engine::Task<void> ActivateRoutine(ScreenEffect effect);
    engine::Task<void> DeactivateRoutine(ScreenEffect effect);
    engine::Task<void> CacheRoutine(ScreenEffect effect);
    engine::Task<void> UncacheRoutine(ScreenEffect effect);
    void SendScreenActivated();

    engine::Ref<ScreenBaseUI> _ui;
    engine::SceneInstance _associatedSceneInstance;
    eScreenStatus _status = eScreenStatus::None;
    eScreenTransitionStatus _transitionStatus = eScreenTransitionStatus::None;
    int32_t _takeoverCount = 0;
    bool _isInputEnabled = false;
};

}  // namespace varnholt
