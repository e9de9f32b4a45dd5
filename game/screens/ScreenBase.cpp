/*
 * Runs each screen transition as a coroutine: it marks the transition status, calls the Pre hook,
 * awaits loading and effects, calls the Post hook, clears the status and raises the finished event
 * last. Caching and uncaching share one count with AddTakeover and ReleaseTakeover, so for them
 * input and effects change only when that count leaves zero or returns to it. The input state is
 * kept here and passed on to the ScreenBaseUI if there is one.
 */
#include "game/screens/ScreenBase.h"

#include <vector>

#include "game/app/App.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/platform/analytics/AnalyticsController.h"
#include "game/screens/ScreenBaseUI.h"
#include "game/screens/ScreenTransitionEffectTrigger.h"

namespace varnholt {

using Direction = eScreenElementTransitionDirection;

void ScreenBase::Awake() { _ui = gameObject()->GetComponentInChildren<ScreenBaseUI>(true); }

void ScreenBase::SetUp(std::shared_ptr<IScreenInitialiseData>) {}

void ScreenBase::Activate(ScreenEffect effect) { StartRoutine(ActivateRoutine(std::move(effect))); }
void ScreenBase::Deactivate(ScreenEffect effect) {
    StartRoutine(DeactivateRoutine(std::move(effect)));
}
void ScreenBase::Cache(ScreenEffect effect) { StartRoutine(CacheRoutine(std::move(effect))); }
void ScreenBase::Uncache(ScreenEffect effect) { StartRoutine(UncacheRoutine(std::move(effect))); }

// Sent on activation and on uncaching, so a screen that comes back is reported again; its type
// goes out as a number.
void ScreenBase::SendScreenActivated() {
    if (AnalyticsController* analytics = App::analytics())
        analytics->SendEvent(
            AnalyticEvent::kScreenActivatedKey,
            {{AnalyticProperties::kScreenNameKey, static_cast<long long>(screenType())}});
}

// The effect is taken by value so the coroutine keeps it alive across the waits. Input comes on
// after Load but before the in effect, so the screen can be pressed while the effect plays; the
// status turns Active only afterwards.
engine::Task<void> ScreenBase::ActivateRoutine(ScreenEffect effect) {
    DebugEx::Log(DebugLoggerChannels::kScreen, "Activate: " + ToString(screenType()));
    _transitionStatus = eScreenTransitionStatus::Activating;
    SendScreenActivated();
    ActivatePre();
    co_await Load();
    EnableInput();
    co_await PlayTransitionEffectAsync(effect, Direction::In);
    _status = eScreenStatus::Active;
    ActivatePost();
    // Cleared before the event, because a handler may start this screen's next transition, which
    // sets the status anew.
    _transitionStatus = eScreenTransitionStatus::None;
    activateTransitionFinishedEvent.Invoke(this);
}

engine::Task<void> ScreenBase::DeactivateRoutine(ScreenEffect effect) {
    DebugEx::Log(DebugLoggerChannels::kScreen, "Deactivate: " + ToString(screenType()));
    _transitionStatus = eScreenTransitionStatus::Deactivating;
    DeactivatePre();
    _status = eScreenStatus::Inactive;
    DisableInput();
    co_await PlayTransitionEffectAsync(effect, Direction::Out);
    // Unload waits for the out effect, which still needs the content on show.
    co_await Unload();
    DeactivatePost();
    _transitionStatus = eScreenTransitionStatus::None;
    deactivateTransitionFinishedEvent.Invoke(this);
}

engine::Task<void> ScreenBase::CacheRoutine(ScreenEffect effect) {
    DebugEx::Log(DebugLoggerChannels::kScreen, "Cache: " + ToString(screenType()));
    _transitionStatus = eScreenTransitionStatus::Caching;
    CachePre();
    _status = eScreenStatus::Cached;
    // With a takeover already held this plays nothing and only raises the count, say from 1 to 2.
    co_await AddTakeoverAsync(effect);
    CachePost();
    _transitionStatus = eScreenTransitionStatus::None;
    cacheTransitionFinishedEvent.Invoke(this);
}

engine::Task<void> ScreenBase::UncacheRoutine(ScreenEffect effect) {
    DebugEx::Log(DebugLoggerChannels::kScreen, "Uncache: " + ToString(screenType()));
    _transitionStatus = eScreenTransitionStatus::Uncaching;
    SendScreenActivated();
    UncachePre();
    // Gives back the takeover that caching added. If another is still held, the count goes from 2
    // to 1, nothing plays and input stays off although the status becomes Active.
    co_await ReleaseTakeoverAsync(effect);
    _status = eScreenStatus::Active;
    UncachePost();
    _transitionStatus = eScreenTransitionStatus::None;
    uncahceTransitionFinishedEvent.Invoke(this);
}

void ScreenBase::AddTakeover(ScreenEffect effect) {
    StartRoutine(AddTakeoverAsync(std::move(effect)));
}
void ScreenBase::ReleaseTakeover(ScreenEffect effect) {
    StartRoutine(ReleaseTakeoverAsync(std::move(effect)));
}

engine::Task<void> ScreenBase::AddTakeoverAsync(ScreenEffect effect) {
    // The count rises only once the out effect is over, so two takeovers started together both
    // play it.
    if (_takeoverCount == 0) {
        DisableInput();
        co_await PlayTransitionEffectAsync(effect, Direction::Out);
    }
    ++_takeoverCount;
}

engine::Task<void> ScreenBase::ReleaseTakeoverAsync(ScreenEffect effect) {
    // A release without a takeover would leave input off for good at the next takeover.
    if (_takeoverCount <= 0) {
        DebugEx::LogWarning(DebugLoggerChannels::kScreen,
                            "ReleaseTakeover without a takeover: " + ToString(screenType()));
        co_return;
    }
    // Lowered before the effect is awaited, so a takeover added while the in effect plays finds
    // zero and plays its out effect.
    --_takeoverCount;
    if (_takeoverCount == 0) {
        EnableInput();
        co_await PlayTransitionEffectAsync(effect, Direction::In);
    }
}

void ScreenBase::PlayTransitionEffect(ScreenEffect effect, Direction direction) {
    StartRoutine(PlayTransitionEffectAsync(std::move(effect), direction));
}

// On the way out the overlay's fade joins the effect, and the wait lasts until both are done. A
// null effect is allowed, but the frame's wait still happens.
engine::Task<void> ScreenBase::PlayTransitionEffectAsync(ScreenEffect effect, Direction direction) {
    std::vector<engine::Task<void>> tasks;
    if (direction == Direction::Out && _ui && _ui->isBackgroundColorOverlay())
        tasks.push_back(_ui->RemoveBackgroundColorOverlay());
    co_await engine::NextFrame();
    if (effect) tasks.push_back(effect->PlayTransitionEffect(this, direction));
    co_await engine::WhenAll(std::move(tasks));
}

void ScreenBase::EnableInput() {
    _isInputEnabled = true;
    if (_ui) _ui->SetInteractable(true);
}

void ScreenBase::DisableInput() {
    _isInputEnabled = false;
    if (_ui) _ui->SetInteractable(false);
}

engine::Task<void> ScreenBase::Load() { co_return; }
engine::Task<void> ScreenBase::Unload() { co_return; }

}  // namespace varnholt
