// The battle screen: it loads the arena's art beside its own content scene, hands the room's
// users to the unit controller, reports the battle's status to the arena's script and owns the
// pause flag, the follow camera's target and the audio listener while it is shown.
//
// Activation: ActivatePre (pause, listener to audioListenerHolder) -> Load (art scene, units,
// Playing) -> EnableInput (only while Playing and under no takeover) -> transition in ->
// ActivatePost (soundtrack and sea ambience fade in). Takeovers pause on the first and unpause
// after the last; caching pauses and lowers the soundtrack, uncaching raises it and unpauses after
// the transition.
#pragma once

#include <memory>

#include "engine/assets/catalogue.h"
#include "engine/assets/reflection.h"
#include "engine/core/event.h"
#include "game/screens/ScreenBase.h"
#include "game/world/ScreenWorldInitialiseData.h"
#include "game/world/ai/WorldPause.h"
#include "game/world/eScreenWorldStatus.h"

namespace engine {
class FollowCamera;
}

namespace varnholt {

class ScreenWorldItemController;
class ScreenWorldUIInput;
class ScreenWorldUIRespawning;
class ScreenWorldUnitController;
class WorldUnitUser;

class ScreenWorld : public ScreenBase {
public:
    engine::Event<eScreenWorldStatus> statusChangedEvent;

    // One flag for the whole process, read by targeting and patrols.
    static bool isPaused() { return WorldPause::isPaused(); }
    static void Pause() { WorldPause::SetPaused(true); }
    static void Unpause() { WorldPause::SetPaused(false); }

    eScreenWorldStatus worldStatus() const { return _worldStatus; }
    ScreenWorldInitialiseData* initialiseData() const { return _initialiseData.get(); }
    ScreenWorldUnitController* unitController() const { return _unitController.get(); }
    ScreenWorldItemController* itemController() const { return _itemController.get(); }
    ScreenWorldUIInput* uiInput() const { return _uiInput.get(); }
    ScreenWorldUIRespawning* uiRespawning() const { return _uiRespawning.get(); }
    engine::FollowCamera* followCamera() const { return _followCamera.get(); }
    engine::GameObject* audioListenerHolder() const { return _audioListenerHolder.get(); }
    const engine::SceneInstance& artSceneInstance() const { return _artSceneInstance; }

    void SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) override;
    void SetFollowCameraTarget(engine::GameObject* target);
    virtual void SetWorldPlayingStatus();
    virtual void SetWorldEndedStatus();

    void UnitControllerPlayerCreatedHandler(WorldUnitUser* playerUnit);
    void UnitControllerPlayerRemovedHandler(WorldUnitUser* playerUnit);
    void UnitControllerPlayerSpecialChargeChangedHandler(float charge);

    void EnableInput() override;
    void DisableInput() override;
    engine::Task<void> AddTakeoverAsync(ScreenEffect effectTrigger) override;
    engine::Task<void> ReleaseTakeoverAsync(ScreenEffect effectTrigger) override;

    static void Reflect(engine::Reflector<ScreenWorld>& r);

protected:
    void Awake() override;
    void ActivatePre() override;
    void ActivatePost() override;
    void DeactivatePost() override;
    void CachePre() override;
    void UncachePre() override;
    void UncachePost() override;
    engine::Task<void> Load() override;
    engine::Task<void> Unload() override;

    void SetStatus(eScreenWorldStatus status);

private:
    std::shared_ptr<ScreenWorldInitialiseData> _initialiseData;
    eScreenWorldStatus _worldStatus = eScreenWorldStatus::None;
    // Takeovers still playing their out effect: counted by the base only once it is over.
    int _takeoversStarting = 0;
    engine::Ref<engine::FollowCamera> _followCamera;
    engine::Ref<engine::GameObject> _audioListenerHolder;
    engine::Ref<ScreenWorldUnitController> _unitController;
    engine::Ref<ScreenWorldItemController> _itemController;
    engine::Ref<ScreenWorldUIInput> _uiInput;
    engine::Ref<ScreenWorldUIRespawning> _uiRespawning;
    engine::SceneInstance _artSceneInstance;
    engine::ScopedSubscription<WorldUnitUser*> _playerCreated, _playerRemoved;
    engine::ScopedSubscription<float> _playerSpecialChargeChanged;
};

}  // namespace varnholt
