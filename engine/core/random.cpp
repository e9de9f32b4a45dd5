/*
 * Keeps one generator state shared by the whole program, so the order of calls decides which
 * numbers each caller gets. InitState fills that state from a seed, NextUInt advances it, and the
 * float and integer helpers scale a single draw to their range.
 */
#include "engine/core/random.h"

namespace engine {

namespace {
uint32_t g_state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u};

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    g_state[0] = static_cast<uint32_t>(a);
    g_state[1] = static_cast<uint32_t>(a >> 32);
    g_state[2] = static_cast<uint32_t>(b);
    g_state[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would step to itself and give zeros for ever, so one bit is forced on.
    if ((g_state[0] | g_state[1] | g_state[2] | g_state[3]) == 0) g_state[0] = 1;
}

uint32_t Random::NextUInt() {
    uint32_t* s = g_state;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widened before subtracting, since b - a can overflow an int. With a = 2 and b = 5 the span
    // is 3, and a draw of 0x80000000 picks 1, giving 3.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Multiply-shift maps 32 random bits onto the span without modulo bias worth noticing.
    uint64_t pick = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(a + static_cast<int64_t>(pick));
}

// Divided in double, because float would round the divisor up to 2^32.
float Random::value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Random::Range(float a, float b) {
    float t = value();
    float r = a + (b - a) * t;
    // Guard the ends against rounding, so both stay reachable and nothing falls outside.
    if (t >= 1.0f) return b;
    if (a <= b) return r < a ? a : (r > b ? b : r);
    return r > a ? a : (r < b ? b : r);
}

}  // namespace engine
