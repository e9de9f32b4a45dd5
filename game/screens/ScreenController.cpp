/*
 * Turns requests into records on a queue and runs them one after another. The record at work stays
 * in _currentScreenTransition, which blocks the queue until the screen's finished event, or for a
 * deactivation the unload of its scene, leads to FinishCurrentTransition and so to the next
 * record. An activation that must make way passes through the queue twice: first to cache or
 * deactivate what is there, then to load its own scene. The stack in _screens gains a screen once
 * its scene is loaded and loses it as soon as its deactivation starts.
 */
#include "game/screens/ScreenController.h"

#include <algorithm>

#include "engine/assets/reflection.h"
#include "engine/core/assert.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/app/AssetLoader.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/screens/ScreenControllerUI.h"
#include "game/screens/ScreenDefs.h"
#include "game/screens/ScreenTransitionData.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"

namespace varnholt {

using TransitionType = eScreenActivationTransitionType;

void ScreenController::Awake() {
    _ui = gameObject()->GetComponentInChildren<ScreenControllerUI>(true);
}

void ScreenController::Start() {
    QueueActivation(_startingScreenType, std::nullopt, nullptr, nullptr,
                    std::make_shared<ScreenTransitionEffectFadeTrigger>(0.5f),
                    TransitionType::None);
}

// ---- queueing

void ScreenController::QueueActivation(eScreenType screenType,
                                       std::optional<engine::AssetReference> sceneOverride,
                                       std::shared_ptr<IScreenInitialiseData> initialiseData,
                                       ScreenEffect effectOut, ScreenEffect effectIn,
                                       TransitionType activationTransitionType) {
    AddQueueActivation(screenType, std::move(sceneOverride), std::move(initialiseData),
                       std::move(effectOut), std::move(effectIn), activationTransitionType);
    // Starts the record at once if nothing is running; otherwise the running transition gets to it
    // when it finishes.
    TryProgressScreenTransitionQueue();
}

// Only appends, as do the other AddQueue methods, so several records can be lined up before
// TryProgressScreenTransitionQueue is called.
void ScreenController::AddQueueActivation(eScreenType screenType,
                                          std::optional<engine::AssetReference> sceneOverride,
                                          std::shared_ptr<IScreenInitialiseData> initialiseData,
                                          ScreenEffect effectOut, ScreenEffect effectIn,
                                          TransitionType activationTransitionType) {
    auto data = std::make_shared<ScreenTransitionActivateData>();
    data->sceneType = screenType;
    // A non-empty override wins over the linked scene. With neither, the reference stays empty and
    // ActivateScreen reports it when the record's turn comes.
    if (sceneOverride && !sceneOverride->empty())
        data->sceneReference = *sceneOverride;
    else if (auto linked = ScreenDefs::sceneLinkInfo().GetSceneReferenceForType(screenType))
        data->sceneReference = *linked;
    data->initialiseData = std::move(initialiseData);
    data->effectOut = std::move(effectOut);
    data->effectIn = std::move(effectIn);
    data->activationTransitionType = activationTransitionType;
    _screenTransitionQueue.push_back(std::move(data));
}

void ScreenController::QueueDeactivation(ScreenBase* screen, ScreenEffect effectOut,
                                         ScreenEffect effectIn) {
    if (!VARNHOLT_ASSERT(screen, "QueueDeactivation needs a screen")) return;
    // The stack is read before anything is queued, since a starting deactivation takes the screen
    // off it. With A below B, removing B queues "deactivate B, uncache A"; removing A queues only
    // its deactivation.
    bool isTop = screen == GetCurrentScreen();
    ScreenBase* below = isTop ? GetScreenBellowCurrent() : nullptr;
    AddQueueDeactivation(screen, std::move(effectOut));
    if (below) AddQueueUncache(below, std::move(effectIn));
    TryProgressScreenTransitionQueue();
}

void ScreenController::AddQueueDeactivation(ScreenBase* screen, ScreenEffect effectOut) {
    if (!VARNHOLT_ASSERT(screen, "AddQueueDeactivation needs a screen")) return;
    // Input goes off now, not at the record's turn, so the screen cannot be pressed while it waits
    // in the queue.
    screen->DisableInput();
    auto data = std::make_shared<ScreenTransitionDeactivateData>();
    data->screen = screen;
    data->effectOut = std::move(effectOut);
    _screenTransitionQueue.push_back(std::move(data));
}

void ScreenController::AddQueueCache(ScreenBase* screen, ScreenEffect effectOut) {
    if (!VARNHOLT_ASSERT(screen, "AddQueueCache needs a screen")) return;
    screen->DisableInput();
    auto data = std::make_shared<ScreenTransitionCacheData>();
    data->screen = screen;
    data->effectOut = std::move(effectOut);
    _screenTransitionQueue.push_back(std::move(data));
}

// Input is not touched here: the screen's takeover release switches it on when the count reaches
// zero.
void ScreenController::AddQueueUncache(ScreenBase* screen, ScreenEffect effectIn) {
    if (!VARNHOLT_ASSERT(screen, "AddQueueUncache needs a screen")) return;
    auto data = std::make_shared<ScreenTransitionUncacheData>();
    data->screen = screen;
    data->effectIn = std::move(effectIn);
    _screenTransitionQueue.push_back(std::move(data));
}

// ---- progressing

void ScreenController::TryProgressScreenTransitionQueue() {
    // A record naming a screen that is gone by its turn is dropped.
    while (!_currentScreenTransition && !_screenTransitionQueue.empty()) {
        // Marked as current before it starts, so a call that comes back in here while it runs
        // finds the queue busy.
        _currentScreenTransition = _screenTransitionQueue.front();
        _screenTransitionQueue.pop_front();
        ScreenTransitionData* record = _currentScreenTransition.get();
        if (auto activate =
                std::dynamic_pointer_cast<ScreenTransitionActivateData>(_currentScreenTransition)) {
            if (activate->activationTransitionType != TransitionType::None)
                PreActivateScreen(activate);
            else
                StartRoutine(ActivateScreen(activate));
            // The record stays current after this return; FinishCurrentTransition enters the loop
            // again.
            return;
        }
        auto* named = dynamic_cast<ScreenTransitionScreenData*>(record);
        ScreenBase* screen = named ? named->screen.get() : nullptr;
        if (!screen) {
            DebugEx::LogWarning(DebugLoggerChannels::kScreen,
                                "Screen transition dropped: its screen is gone");
            // Without this reset the loop would end with the dropped record still current, and the
            // queue would stall.
            _currentScreenTransition.reset();
            continue;
        }
        if (auto* d = dynamic_cast<ScreenTransitionDeactivateData*>(record))
            DeactivateScreen(screen, d->effectOut);
        else if (auto* c = dynamic_cast<ScreenTransitionCacheData*>(record))
            CacheScreen(screen, c->effectOut);
        else if (auto* u = dynamic_cast<ScreenTransitionUncacheData*>(record))
            UncacheScreen(screen, u->effectIn);
        return;
    }
}

// To be reached exactly once per started record: a second call would clear the record that follows
// and let two transitions overlap.
void ScreenController::FinishCurrentTransition() {
    _currentScreenTransition.reset();
    TryProgressScreenTransitionQueue();
}

// Runs the make-way step of an activation. For a hub queued with DeactivateCurrent over a battle,
// the first pass puts the record back with type None and deactivates the battle; once that scene
// is unloaded, the second pass takes the same record and loads the hub.
void ScreenController::PreActivateScreen(std::shared_ptr<ScreenTransitionActivateData> data) {
    TransitionType type = data->activationTransitionType;
    // Back at the head and still current, so nothing else starts before it.
    data->activationTransitionType = TransitionType::None;
    _screenTransitionQueue.push_front(data);
    ScreenBase* current = GetCurrentScreen();
    if (!current) {
        // Nothing to make way for: run the activation itself.
        FinishCurrentTransition();
        return;
    }
    switch (type) {
        case TransitionType::CacheCurrent: CacheScreen(current, data->effectOut); break;
        case TransitionType::DeactivateCurrent: DeactivateScreen(current, data->effectOut); break;
        case TransitionType::DeactivateAll: {
            // One flag shared by the whole group, false until the first of its scenes is unloaded.
            // The group has at least one member, because a current screen was found above.
            auto released = std::make_shared<bool>(false);
            // A copy, since DeactivateScreen erases from _screens during the loop. The walk goes
            // from the top of the stack down.
            std::vector<ScreenBase*> all = screens();
            for (auto it = all.rbegin(); it != all.rend(); ++it) {
                (*it)->DisableInput();
                DeactivateScreen(*it, data->effectOut, released);
            }
            break;
        }
        // Not reached from the queue, which sends None straight to ActivateScreen.
        case TransitionType::None: break;
    }
}

// Each early exit must finish the transition itself, because no screen exists yet whose event
// could do it.
engine::Task<void> ScreenController::ActivateScreen(
    std::shared_ptr<ScreenTransitionActivateData> data) {
    auto* catalogue = engine::AssetCatalogue::current();
    if (data->sceneReference.empty() || !catalogue ||
        !catalogue->Contains(data->sceneReference.address)) {
        DebugEx::LogError(DebugLoggerChannels::kScreen,
                          "No valid scene supplied to activate a new screen");
        FinishCurrentTransition();
        co_return;
    }
    engine::SceneInstance instance = co_await AssetLoader::LoadSceneAsync(
        data->sceneReference, engine::LoadSceneMode::Additive, true);
    ScreenBase* screen = nullptr;
    // Only the first root is searched, so a screen component on another root is not found.
    if (instance.valid() && !instance.scene->roots().empty())
        screen = instance.scene->roots().front()->gameObject()->GetComponent<ScreenBase>();
    if (!screen) {
        DebugEx::LogError(DebugLoggerChannels::kScreen,
                          "No screen in scene " + data->sceneReference.address);
        // The unload is not waited for; the queue moves on at once.
        if (instance.valid()) StartRoutine(AssetLoader::UnloadSceneAsync(instance));
        FinishCurrentTransition();
        co_return;
    }
    // Kept on the screen because uncaching makes this scene active again and deactivation unloads
    // it.
    screen->SetAssociatedSceneInstance(instance);
    screen->SetUp(data->initialiseData);
    // Pushed before the event, so its handlers already get this screen from GetCurrentScreen.
    _screens.emplace_back(screen);
    screenActivateStartedEvent.Invoke(screen);
    // Must come before Activate, whose finished event is what releases the queue.
    FollowTransitions(*screen);
    screen->Activate(data->effectIn);
}

void ScreenController::DeactivateScreen(ScreenBase* screen, ScreenEffect effectOut,
                                        std::shared_ptr<bool> makeWayGroupReleased) {
    // Off the stack before the out effect plays, so GetCurrentScreen already returns the screen
    // below.
    std::erase_if(_screens, [&](const engine::Ref<ScreenBase>& s) { return s.get() == screen; });
    // Stored before Deactivate, because the finished handler looks the group up by this screen.
    if (makeWayGroupReleased) _makeWayGroups[screen] = std::move(makeWayGroupReleased);
    screen->Deactivate(std::move(effectOut));
}

// The screen keeps its place in _screens, so queries still find it while it is cached.
void ScreenController::CacheScreen(ScreenBase* screen, ScreenEffect effectOut) {
    screen->Cache(std::move(effectOut));
}

void ScreenController::UncacheScreen(ScreenBase* screen, ScreenEffect effectIn) {
    const engine::SceneInstance& scene = screen->associatedSceneInstance();
    if (scene.valid()) {
        // The active scene is switched first, so handlers of the environment event find the
        // returning screen's scene in place.
        scene.scene->world().SetActiveScene(scene.scene);
        if (auto* catalogue = engine::AssetCatalogue::current())
            catalogue->environmentChangedEvent.Invoke();
    }
    screen->Uncache(std::move(effectIn));
}

// Bound to this controller, on the screen's own events: the links go with whichever goes first.
void ScreenController::FollowTransitions(ScreenBase& screen) {
    screen.activateTransitionFinishedEvent.Subscribe(
        this, [this](ScreenBase*) { FinishCurrentTransition(); });
    // Deactivation alone takes a detour, as its scene has to be unloaded before the queue may go
    // on.
    screen.deactivateTransitionFinishedEvent.Subscribe(
        this, [this](ScreenBase* s) { ScreenDeactivateFinishedHandler(s); });
    screen.cacheTransitionFinishedEvent.Subscribe(
        this, [this](ScreenBase*) { FinishCurrentTransition(); });
    screen.uncahceTransitionFinishedEvent.Subscribe(
        this, [this](ScreenBase*) { FinishCurrentTransition(); });
}

void ScreenController::ScreenDeactivateFinishedHandler(ScreenBase* screen) {
    std::shared_ptr<bool> group;
    if (auto it = _makeWayGroups.find(screen); it != _makeWayGroups.end()) {
        group = it->second;
        // The key is a bare pointer, so the entry must go before the screen does; a later screen
        // at the same address would otherwise count as part of the old group.
        _makeWayGroups.erase(it);
    }
    // Scene and type are handed over by value, since the screen they come from is gone after the
    // unload.
    StartRoutine(
        FinishDeactivation(screen->associatedSceneInstance(), screen->screenType(), group));
}

engine::Task<void> ScreenController::FinishDeactivation(engine::SceneInstance scene,
                                                        eScreenType type,
                                                        std::shared_ptr<bool> group) {
    co_await AssetLoader::UnloadSceneAsync(scene);
    // Raised ahead of the group check, so each unloaded screen is reported, not just the one that
    // releases the queue.
    screenDeactivateFinishedEvent.Invoke(type);
    if (group) {
        // Only the first unload of a group releases the queue for the waiting activation.
        if (*group) co_return;
        *group = true;
    }
    FinishCurrentTransition();
}

// ---- queries

std::vector<ScreenBase*> ScreenController::screens() const {
    std::vector<ScreenBase*> out;
    // Skips references whose screen is gone and keeps the order, bottom first.
    for (const auto& s : _screens)
        if (s) out.push_back(s.get());
    return out;
}

// The topmost living screen, cached or not; one that is being deactivated no longer counts.
ScreenBase* ScreenController::GetCurrentScreen() const {
    for (auto it = _screens.rbegin(); it != _screens.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

ScreenBase* ScreenController::GetScreenBellowCurrent() const {
    std::vector<ScreenBase*> all = screens();
    // The size check also keeps the unsigned subtraction from wrapping. With three screens the
    // index is 1, the middle one.
    return all.size() < 2 ? nullptr : all[all.size() - 2];
}

bool ScreenController::IsScreenInHierarchy(eScreenType type) const {
    for (ScreenBase* s : screens())
        if (s->screenType() == type) return true;
    return false;
}

bool ScreenController::IsScreenInQueueToActivate(eScreenType type) const {
    // The running record has left the queue and is checked separately; while its scene loads, the
    // screen is not on the stack either.
    if (_currentScreenTransition && _currentScreenTransition->GetScreenType() == type) return true;
    return std::any_of(_screenTransitionQueue.begin(), _screenTransitionQueue.end(),
                       [&](const auto& r) { return r->GetScreenType() == type; });
}

// Exposes the starting type alone; the queue and the stack exist only at run time.
void ScreenController::Reflect(engine::Reflector<ScreenController>& r) {
    r.Name("ScreenController").Field("startingScreenType", &ScreenController::_startingScreenType);
}

}  // namespace varnholt
