/*
 * Turns the system clock into local ticks, and ticks into calendar text. FromTimeT adds the offset
 * from UTC once, so all later arithmetic ignores time zones. Now asks the replacement clock first,
 * if one is set, and both text methods split their ticks the same way.
 */
#include "game/platform/notifications/LocalDateTime.h"

#include <chrono>
#include <cstdio>

namespace varnholt {

namespace {
std::function<LocalDateTime()>& Clock() {
    static std::function<LocalDateTime()> clock;
    return clock;
}

struct Fields {
    int year, month, day, hour, minute, second;
    int64_t subTicks;
};

Fields Split(int64_t ticks) {
    using namespace std::chrono;
    int64_t seconds = ticks / LocalDateTime::kTicksPerSecond;
    int64_t unixSeconds = seconds - LocalDateTime::kUnixEpochTicks / LocalDateTime::kTicksPerSecond;
    // Rounds down before 1970: second -1 gives (-1 - 86399) / 86400 = day -1, leaving 86399, or
    // 23:59:59. Plain division would give day 0 and a negative time of day.
    int64_t dayIndex = unixSeconds >= 0 ? unixSeconds / 86400 : (unixSeconds - 86399) / 86400;
    int64_t inDay = unixSeconds - dayIndex * 86400;
    year_month_day date{sys_days{days{dayIndex}}};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(inDay / 3600),
            static_cast<int>(inDay / 60 % 60),
            static_cast<int>(inDay % 60),
            ticks % LocalDateTime::kTicksPerSecond};
}
}  // namespace

LocalDateTime LocalDateTime::FromTimeT(std::time_t seconds, long nanoseconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, daylight saving included. Nanoseconds are cut
    // to whole ticks: 250 become 2.
    return {(static_cast<int64_t>(seconds) + local.tm_gmtoff) * kTicksPerSecond +
            nanoseconds / 100 + kUnixEpochTicks};
}

LocalDateTime LocalDateTime::Now() {
    if (Clock()) return Clock()();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return FromTimeT(now.tv_sec, now.tv_nsec);
}

void LocalDateTime::SetClock(std::function<LocalDateTime()> clock) { Clock() = std::move(clock); }

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
    // A fraction of a tick is cut toward zero; 1.5 seconds add 15,000,000 ticks.
    return {ticks + static_cast<int64_t>(seconds * kTicksPerSecond)};
}

double LocalDateTime::SecondsSince(LocalDateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

std::string LocalDateTime::CompactText() const {
    Fields f = Split(ticks);
    char text[32];
    // The last six digits are microseconds: 1,234,567 ticks past the second print as 123456.
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d%06lld", f.year % 100, f.month, f.day,
                  f.hour, f.minute, f.second, static_cast<long long>(f.subTicks / 10));
    return text;
}

std::string LocalDateTime::ReadableText() const {
    Fields f = Split(ticks);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day,
                  f.hour, f.minute, f.second);
    return text;
}

}  // namespace varnholt
