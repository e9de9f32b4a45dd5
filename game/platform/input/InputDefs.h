// Units, thresholds and the gesture enumerations of the input service.
#pragma once

#include <span>

#include "engine/assets/enum_name.h"

namespace varnholt {

enum class eTouchAction { NONE = 0, DOWN = 1, LONG_PRESS = 2, TAP = 3, SWIPE = 4, DRAG = 5 };
enum class eAxis { NONE = 0, X = 1, Y = 2, Z = 3 };
// Which way a finger moved; also an edge of the screen and a browsing direction.
enum class eDirection { None = 0, Down = 1, Up = 2, Left = 3, Right = 4 };
inline std::span<const engine::EnumName<eDirection>> EnumNames(eDirection) {
    static constexpr engine::EnumName<eDirection> names[] = {{"None", eDirection::None},
                                                             {"Down", eDirection::Down},
                                                             {"Up", eDirection::Up},
                                                             {"Left", eDirection::Left},
                                                             {"Right", eDirection::Right}};
    return names;
}

class InputDefs {
public:
    // Pixels per inch; 0 until the input service starts (InputController::GetDpi).
    static inline float dpi = 0;

    static constexpr float kLongPressTime = 0.5f;    // seconds
    static constexpr float kDragThreshold = 10.0f;   // touch units
    static constexpr float kSwipeThreshold = 20.0f;  // touch units per second
    static constexpr float kPinchDelay = 0.2f;       // seconds

    // A touch unit is `dpi` pixels.
    static float TouchUnitsToPixels(float units) { return dpi * units; }
    // 0 while no density is known.
    static float PixelsToTouchUnits(float pixels) { return dpi > 0 ? pixels / dpi : 0.0f; }
};

}  // namespace varnholt
