// Names of the product-analytics events and of their properties.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace varnholt {

// Wraps an event name as a distinct type, so functions can ask for an event rather than for
// arbitrary text while callers still pass plain strings. The constants are the shared spellings:
// AttributionController uses four of them as keys of its token table and looks events up by
// value(), so changing a constant changes both the table key and the name of events sent through
// it. An event built from a hand-written string matches only if it is spelled identically.
class AnalyticEvent {
public:
    // Left implicit on purpose of use: a std::string converts to an event at the call, as when one
    // of the constants below is passed to SendAnalyticEvent.
    AnalyticEvent(std::string value) : _value(std::move(value)) {}
    // Needed beside the string version because a literal would otherwise take two user-defined
    // conversions, which C++ does not chain implicitly. The pointer must not be null.
    AnalyticEvent(const char* value) : _value(value) {}
    const std::string& value() const { return _value; }
    // Gives a reference into this object, so it must not be kept after a temporary event is gone.
    operator const std::string&() const { return _value; }
    // Compares the full text, so case and spaces count: "Acquired Unit" and "Acquired Unit Level"
    // are different events.
    bool operator==(const AnalyticEvent& o) const { return _value == o._value; }

    static inline const std::string kScreenActivatedKey = "Screen Activated";
    static inline const std::string kOnboardingStepComplete = "Onboarding Step Complete";
    static inline const std::string kReputationLevelRewardClaimed =
        "Reputation Level Reward Claimed";
    static inline const std::string kShipyardSelectNextUnitKey = "Shipyard Select Next Unit";
    static inline const std::string kAcquiredUnitKey = "Acquired Unit";
    static inline const std::string kAcquiredUnitLevelKey = "Acquired Unit Level";
    static inline const std::string kAcquiredUnitStatKey = "Acquired Unit Stat";
    static inline const std::string kBattleStartKey = "Battle Start";
    static inline const std::string kBattleProgressiveActivatorActivatedKey =
        "Battle Progressive Activator Activated";
    static inline const std::string kBattleCompleteKey = "Battle Complete";
    static inline const std::string kPlayerKilledKey = "Player Killed";
    static inline const std::string kDialogueLineCompleteKey = "Dialogue Line Complete";

private:
    std::string _value;
};

// Enumeration values are sent as their whole-number value.
using AnalyticValue = std::variant<std::string, long long, bool, double>;

// A map from property name to a typed value, with the key names attached as constants. As in any
// std::map, a name occurs once and iteration follows the sorted names, not the order of insertion.
// The inherited constructors allow brace lists of pairs, where the first of two equal names is
// kept. The base has no virtual destructor, so an object must not be deleted through a pointer to
// std::map.
class AnalyticProperties : public std::map<std::string, AnalyticValue> {
public:
    using std::map<std::string, AnalyticValue>::map;

    static inline const std::string kScreenNameKey = "Screen Name";
    static inline const std::string kOnboardingStepIdKey = "Onboarding Step Id";
    static inline const std::string kBattleIdKey = "Battle Id";
    static inline const std::string kBattleActivatorIdKey = "Battle Activator Id";
    static inline const std::string kUserCountKey = "User Count";
    static inline const std::string kLeaderboardPositionKey = "Leaderboard Position";
    static inline const std::string kTeamScoreKey = "Team Score";
    static inline const std::string kPlayerScoreKey = "Player Score";
    static inline const std::string kPlayerDeathsKey = "Player Deaths";
    static inline const std::string kDialogueIdKey = "Dialogue Id";
    static inline const std::string kDialogueLineIdKey = "Dialogue Line Id";
    static inline const std::string kViaSkipButtonKey = "Via Skip Button";
    static inline const std::string kDisplayDurationKey = "Display Duration";
    static inline const std::string kUnitIdKey = "Unit Id";
    static inline const std::string kUnitLevelKey = "Unit Level";
    static inline const std::string kUnitStatTypeKey = "Unit Stat Type";
    static inline const std::string kUnitStatLevelKey = "Unit Stat Level";
    static inline const std::string kBattleStartCountKey = "Battle Start Count";
    static inline const std::string kBattleCompleteCountKey = "Battle Complete Count";
    static inline const std::string kReputationLevelKey = "Reputation Level";
    static inline const std::string kCurrencyGoldKey = "Currency Gold";
};

}  // namespace varnholt
