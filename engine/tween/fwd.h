// Forward declarations of the tweening module.
#pragma once

namespace engine {
class Tween;
class Sequence;
class TweenRunner;
enum class Ease;
enum class LoopType;
enum class TweenClock;
}  // namespace engine
