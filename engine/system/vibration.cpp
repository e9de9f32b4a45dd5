/*
 * Counts each vibration request and passes it on to the installed callable with a fixed duration;
 * with none installed, just the count moves.
 */
#include "engine/system/vibration.h"

#include <utility>

namespace engine::Vibration {

namespace {
std::function<void(int)>& Backend() {
    static std::function<void(int)> backend;
    return backend;
}
uint64_t gRequests = 0;
}  // namespace

void Vibrate() {
    ++gRequests;
    if (Backend()) Backend()(kDurationMs);
}

void SetBackend(std::function<void(int durationMs)> rumble) { Backend() = std::move(rumble); }

uint64_t requestCount() { return gRequests; }

}  // namespace engine::Vibration
