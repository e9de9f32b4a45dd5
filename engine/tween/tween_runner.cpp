/*
 * Keeps one runner handle for the module, creates the runner on demand, and uses its component
 * update to advance tweens. Update hands both frame times to Tick, which works through the main
 * list. Tweens added during that pass wait in a second list and join at its end, so they first
 * advance on the next tick. Killing by target and counting look through both lists.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween_core.h"

namespace engine {

namespace {
Ref<TweenRunner> g_runner;
}

TweenRunner* TweenRunner::Find() { return g_runner.get(); }

TweenRunner* TweenRunner::Get() {
    if (TweenRunner* runner = g_runner.get()) return runner;
    World* world = World::current();
    if (!world) return nullptr;
    Scene* previous = world->activeScene();
    Scene* own = world->CreateScene("Tweens");
    // CreateGameObject is given no scene, so the active scene is switched around the call and then
    // put back for whatever the caller creates next.
    world->SetActiveScene(own);
    GameObject* go = world->CreateGameObject("TweenRunner");
    world->SetActiveScene(previous);
    g_runner = go->AddComponent<TweenRunner>();
    return g_runner.get();
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> tween) {
    (_ticking ? _added : _tweens).push_back(std::move(tween));
}

void TweenRunner::Tick(float deltaTime, float unscaledDeltaTime) {
    _ticking = true;
    // Index loop: callbacks may add tweens (to _added) while this runs.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];
        float dt = tween->clock == TweenClock::Real ? unscaledDeltaTime : deltaTime;
        // Clearing the slot instead of erasing it keeps the indices of the running loop valid.
        if (!tween->Advance(dt)) _tweens[i] = nullptr;
    }
    _ticking = false;
    std::erase(_tweens, nullptr);
    // Catches tweens that ended after their own turn in this pass, or that a sequence has taken
    // over.
    std::erase_if(_tweens, [](const auto& t) { return !t->active() || t->inSequence; });
    for (auto& t : _added) _tweens.push_back(std::move(t));
    _added.clear();
}

int TweenRunner::KillTargeted(const void* target, bool complete) {
    int killed = 0;
    auto killAll = [&](std::vector<std::shared_ptr<detail::TweenCore>>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            auto tween = list[i];
            // Slots are null when a callback calls this in the middle of a tick.
            if (tween && tween->target == target && tween->active() && !tween->inSequence) {
                tween->Kill(complete);
                ++killed;
            }
        }
    };
    killAll(_tweens);
    killAll(_added);
    return killed;
}

int TweenRunner::activeCount() const {
    int n = 0;
    for (auto* list : {&_tweens, &_added})
        for (auto& t : *list) n += t && t->active() && !t->inSequence ? 1 : 0;
    return n;
}

void TweenRunner::Update() { Tick(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenRunner::OnDestroy() {
    for (auto* list : {&_tweens, &_added})
        for (auto& t : *list)
            if (t) t->killed = true;
    _tweens.clear();
    _added.clear();
}

}  // namespace engine
