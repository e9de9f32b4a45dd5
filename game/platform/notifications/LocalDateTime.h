// A local date and time: 100-nanosecond ticks since 0001-01-01 00:00:00 on the local clock.
#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace varnholt {

struct LocalDateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks at 1970-01-01 00:00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks = 0;

    static LocalDateTime Now();
    // The local time of a moment of the system clock.
    static LocalDateTime FromTimeT(std::time_t seconds, long nanoseconds = 0);
    // Tests stand the clock still; an empty function brings the system clock back.
    static void SetClock(std::function<LocalDateTime()> clock);

    LocalDateTime AddSeconds(double seconds) const;
    double SecondsSince(LocalDateTime earlier) const;
    // "yyMMddHHmmssffffff"
    std::string CompactText() const;
    // "yyyy-MM-dd HH:mm:ss"
    std::string ReadableText() const;

    auto operator<=>(const LocalDateTime&) const = default;
};

}  // namespace varnholt
