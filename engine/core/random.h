// The one seedable uniform random source shared by the whole game (xoshiro128**).
#pragma once

#include <cstdint>

namespace engine {

namespace Random {
void InitState(uint64_t seed);
// Integer in [a, b); a when b <= a.
int Range(int a, int b);
// Float in [a, b], both ends included.
float Range(float a, float b);
// Float in [0, 1], both ends included.
float value();
uint32_t NextUInt();
}  // namespace Random

}  // namespace engine
