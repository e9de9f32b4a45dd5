/*
 * Carries a battle screen from activation to unloading by overriding the steps of ScreenBase.
 * SetUp stores the battle's data, Load brings in the art scene, finds the controllers and
 * subscribes to the unit controller, and the handlers then pass its events on to the HUD and the
 * camera. Pausing is a single flag that does not nest: one Unpause undoes several Pause calls, so
 * the code checks the takeover counts before lifting it at the end of loading. The battle status
 * gates input and can pass to Ended only from Playing.
 */
#include "game/world/ScreenWorld.h"

#include "engine/camera/follow_camera.h"
#include "engine/core/world.h"
#include "game/app/App.h"
#include "game/app/AssetLoader.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/platform/audio/AudioController.h"
#include "game/platform/audio/AudioDefs.h"
#include "game/screens/ScreenController.h"
#include "game/world/BattleDefs.h"
#include "game/world/hud/ScreenWorldUIInput.h"
#include "game/world/hud/ScreenWorldUIRespawning.h"
#include "game/world/items/ScreenWorldItemController.h"
#include "game/world/scripting/ScreenWorldActivatorGroup.h"
#include "game/world/units/ScreenWorldUnitController.h"
#include "game/world/units/WorldUnitBase.h"
#include "game/world/units/WorldUnitUser.h"

namespace varnholt {

namespace {
// Does nothing when there is no audio controller, so the callers need no check of their own.
void FadeSoundtrack(float from, float to) {
    if (AudioController* audio = App::audioController())
        audio->FadeSoundtrack(from, to, AudioDefs::SoundtrackFadeDuration);
}
}  // namespace

// Either HUD part may be missing from the scene, which is why later uses test the pointer first.
void ScreenWorld::Awake() {
    ScreenBase::Awake();
    _uiInput = gameObject()->GetComponentInChildren<ScreenWorldUIInput>(true);
    _uiRespawning = gameObject()->GetComponentInChildren<ScreenWorldUIRespawning>(true);
}

// Data of another type leaves the pointer null. Load then skips the art scene and the users' spawn
// data, and no battle start is marked.
void ScreenWorld::SetUp(std::shared_ptr<IScreenInitialiseData> initialiseData) {
    _initialiseData = std::dynamic_pointer_cast<ScreenWorldInitialiseData>(initialiseData);
}

// The pause comes before loading, so the world stands still while it is being put together; Load
// lifts it.
void ScreenWorld::ActivatePre() {
    Pause();
    if (AudioController* audio = App::audioController())
        audio->AttachAudioListener(_audioListenerHolder.get());
}

void ScreenWorld::ActivatePost() {
    if (AudioController* audio = App::audioController()) {
        audio->PlayCrossfadeSoundtrack(eAudioSoundtrackName::WorldSoundtrack,
                                       AudioDefs::SoundtrackVolume);
        audio->PlayCrossfadeAmbient(eAudioAmbienceName::SeaAmbiance, AudioDefs::SeaAmbianceVolume);
    }
}

void ScreenWorld::DeactivatePost() {
    if (AudioController* audio = App::audioController()) audio->ReleaseAudioListener();
}

// The world stops while another screen covers it, and the music drops to its background level
// instead of ending.
void ScreenWorld::CachePre() {
    Pause();
    FadeSoundtrack(AudioDefs::SoundtrackVolume, AudioDefs::SoundtrackVolumeBackground);
}

// Only the music comes back here. The world stays paused until UncachePost, so nothing moves
// during the transition.
void ScreenWorld::UncachePre() {
    FadeSoundtrack(AudioDefs::SoundtrackVolumeBackground, AudioDefs::SoundtrackVolume);
}

void ScreenWorld::UncachePost() { Unpause(); }

// Steps that depend on each other run in a fixed order: art scene, controllers, subscriptions,
// user data, Playing status, and last the decision whether to unpause.
engine::Task<void> ScreenWorld::Load() {
    const BattleInfo* battle = _initialiseData && _initialiseData->battleData()
                                   ? _initialiseData->battleData()->info()
                                   : nullptr;
    if (battle)
        _artSceneInstance = co_await AssetLoader::LoadSceneAsync(
            battle->arenaArtSceneAssetId(), engine::LoadSceneMode::Additive, false);
    // The search runs after the art scene has loaded, so objects that come with it can be found
    // too.
    engine::World& world = gameObject()->world();
    _unitController = world.FindObjectOfType<ScreenWorldUnitController>(true);
    _itemController = world.FindObjectOfType<ScreenWorldItemController>(true);
    if (ScreenWorldUnitController* units = _unitController.get()) {
        // Subscribed before the user data is handed over below, so a player ship created as a
        // result is not missed.
        _playerCreated = {units->playerCreatedEvent,
                          [this](WorldUnitUser* u) { UnitControllerPlayerCreatedHandler(u); }};
        _playerRemoved = {units->playerRemovedEvent,
                          [this](WorldUnitUser* u) { UnitControllerPlayerRemovedHandler(u); }};
        _playerSpecialChargeChanged = {units->playerSpecialChargeChangedEvent, [this](float c) {
                                           UnitControllerPlayerSpecialChargeChangedHandler(c);
                                       }};
        if (_initialiseData && _initialiseData->battleData())
            units->ApplyUserDataToUserSpawnPoints(_initialiseData->battleData()->userInfos());
    }
    // The panel stays off until EnableInput finds the battle playing and no takeover in the way.
    if (ScreenWorldUIInput* input = uiInput()) input->EnableInput(false);
    // Raised while the world is still paused. A listener that starts a takeover or queues a screen
    // in answer is therefore seen by the check at the end of this method.
    SetWorldPlayingStatus();
    // An arena without a script starts with every NPC spawn point on. One whose script opens
    // with a cut-scene or a screen over the world is unpaused when that is over; any other
    // starts at once.
    if (!world.FindObjectOfType<ScreenWorldActivatorGroup>(true))
        if (ScreenWorldUnitController* units = _unitController.get())
            units->SetNpcSpawnPointsActive(units->npcSpawnPoints());
    ScreenController* screens = App::screen();
    // A takeover still in its out effect is not yet in takeoverCount, so the starting ones are
    // tested as well. With a count of 0 and one starting, the world stays paused and the release
    // of that takeover unpauses it.
    bool isOpeningOverWorld =
        takeoverCount() > 0 || _takeoversStarting > 0 || (screens && screens->queuedCount() > 0);
    if (!isOpeningOverWorld) Unpause();
}

engine::Task<void> ScreenWorld::Unload() {
    // The handlers capture this screen, so they are detached before the wait below, during which
    // units may still go away.
    _playerCreated.Reset();
    _playerRemoved.Reset();
    _playerSpecialChargeChanged.Reset();
    if (_artSceneInstance.valid()) co_await AssetLoader::UnloadSceneAsync(_artSceneInstance);
    // Clearing the handle keeps a second Unload from releasing the same scene again.
    _artSceneInstance = {};
}

// The field is written before the event is raised, so a listener that reads worldStatus sees the
// new value.
void ScreenWorld::SetStatus(eScreenWorldStatus status) {
    _worldStatus = status;
    statusChangedEvent.Invoke(status);
}

// The start of the battle is marked under its id before listeners hear of it; without a battle
// record only the status changes.
void ScreenWorld::SetWorldPlayingStatus() {
    _worldStatus = eScreenWorldStatus::Playing;
    if (_initialiseData && _initialiseData->battleData() && _initialiseData->battleData()->info())
        BattleDefs::MarkBattleStart(_initialiseData->battleData()->info()->id());
    statusChangedEvent.Invoke(eScreenWorldStatus::Playing);
}

// Calls made before Playing or after the end are ignored, so one battle announces its end once.
void ScreenWorld::SetWorldEndedStatus() {
    if (_worldStatus != eScreenWorldStatus::Playing) return;
    SetStatus(eScreenWorldStatus::Ended);
}

// A null target is allowed and leaves the camera with nothing to follow.
void ScreenWorld::SetFollowCameraTarget(engine::GameObject* target) {
    if (engine::FollowCamera* camera = _followCamera.get())
        camera->SetTarget(target ? &target->transform() : nullptr);
}

// Runs for a first ship and for a respawned one alike, and needs a non-null unit. The special
// gauge is set from the new ship's own charge, so it does not keep showing what the lost ship had,
// and the respawning banner is taken down.
void ScreenWorld::UnitControllerPlayerCreatedHandler(WorldUnitUser* playerUnit) {
    if (ScreenWorldUIInput* input = uiInput()) input->SetSpecialFill(playerUnit->specialCharge());
    if (ScreenWorldUIRespawning* banner = uiRespawning()) banner->Show(false);
    // The hull is what sails; the ship's root stays where it was made.
    WorldUnitBase* hull = playerUnit->Base();
    SetFollowCameraTarget(hull ? hull->gameObject() : playerUnit->gameObject());
}

// The banner stays up until the created handler hides it for the next ship.
void ScreenWorld::UnitControllerPlayerRemovedHandler(WorldUnitUser*) {
    if (ScreenWorldUIRespawning* banner = uiRespawning()) banner->Show(true);
}

void ScreenWorld::UnitControllerPlayerSpecialChargeChangedHandler(float charge) {
    if (ScreenWorldUIInput* input = uiInput()) input->SetSpecialFill(charge);
}

// May be called at any time: it does nothing while the status or a takeover forbids input, so a
// later call has to switch it on.
void ScreenWorld::EnableInput() {
    // An arena that opens with a cut-scene is under its takeover when loading ends: the last
    // release switches input on.
    if (_worldStatus != eScreenWorldStatus::Playing || takeoverCount() > 0 ||
        _takeoversStarting > 0)
        return;
    ScreenBase::EnableInput();
    if (ScreenWorldUIInput* input = uiInput()) input->EnableInput(true);
}

// Unlike EnableInput this has no conditions, so input can be taken away in any status.
void ScreenWorld::DisableInput() {
    ScreenBase::DisableInput();
    if (ScreenWorldUIInput* input = uiInput()) input->EnableInput(false);
}

engine::Task<void> ScreenWorld::AddTakeoverAsync(ScreenEffect effectTrigger) {
    // Only the first takeover needs to pause, and it does so before its effect plays, not after.
    if (takeoverCount() == 0) Pause();
    // Counted before the wait, so that Load and EnableInput notice the takeover while its effect
    // is still running.
    ++_takeoversStarting;
    co_await ScreenBase::AddTakeoverAsync(std::move(effectTrigger));
    --_takeoversStarting;
}

engine::Task<void> ScreenWorld::ReleaseTakeoverAsync(ScreenEffect effectTrigger) {
    co_await ScreenBase::ReleaseTakeoverAsync(std::move(effectTrigger));
    // The count is read after the base has finished the release. With two takeovers, releasing one
    // leaves 1 and the world stays paused; releasing the other leaves 0 and it moves again.
    if (takeoverCount() == 0) Unpause();
}

void ScreenWorld::Reflect(engine::Reflector<ScreenWorld>& r) {
    r.Name("ScreenWorld")
        .Field("followCamera", &ScreenWorld::_followCamera)
        .Field("audioListenerHolder", &ScreenWorld::_audioListenerHolder);
}

}  // namespace varnholt
