// The device's vibration: on the desktop a short rumble of every connected game controller whose
// pad can rumble; nothing where there is none (headless runs, pads without motors).
#pragma once

#include <cstdint>
#include <functional>

namespace engine::Vibration {

inline constexpr int kDurationMs = 150;

// One short vibration.
void Vibrate();
// Installed by the platform's input (SDL's, when the window opens); none: Vibrate does nothing
// but count.
void SetBackend(std::function<void(int durationMs)> rumble);
// Vibrations asked for since the start (tests, the automatic player).
uint64_t requestCount();

}  // namespace engine::Vibration
