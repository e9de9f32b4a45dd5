/*
 * Keeps one text table per text type in a static map and formats countdowns. LoadInfos fills the
 * map by turning each asset's address into a type name and parsing its JSON; until then, lookups
 * find nothing. The enum overloads of GetText turn their id into its name and end in the string
 * overload, which does the three-stage search. The countdown functions don't use the tables: both
 * split the time with ToSpan and then choose a format by its largest unit.
 */
#include "game/defs/TextDefs.h"

#include <cmath>

#include "engine/assets/json_reader.h"
#include "game/app/AssetLoader.h"
#include "game/app/DebugEx.h"
#include "game/app/DebugLoggerChannels.h"
#include "game/app/TextFormat.h"

namespace varnholt {

namespace {
// Indexed by the enum's numeric value, so the order must match eTextType with no gaps: index 5 is
// Dialogue. ParseTextType uses the same array in reverse, so a misplaced name would also load a
// table under the wrong type.
constexpr std::string_view kTextTypeNames[] = {"None",      "General",  "Unit",     "UnitSpecial",
                                               "Character", "Dialogue", "Currency", "Item",
                                               "Battle",    "Port",     "UnlockTag"};
// Must stay in eTextGeneral order for the same reason; these names serve as text ids in the
// General lookups, so changing one changes the key that is searched.
constexpr std::string_view kTextGeneralNames[] = {"None",
                                                  "Shared",
                                                  "Onboarding",
                                                  "ScreenBattleResults",
                                                  "ScreenDialogue",
                                                  "ScreenFindUsers",
                                                  "ScreenHub",
                                                  "ScreenPolicy",
                                                  "ScreenReputationLevel",
                                                  "ScreenReward",
                                                  "ScreenSettings",
                                                  "ScreenShipyard",
                                                  "ScreenWorld",
                                                  "ScreenWorldPlunder",
                                                  "ScreenWorldRaid"};

// The integer parts are what remains within the next larger unit, while the totals express the
// whole span in one unit.
struct Span {
    long long days, hours, minutes, seconds;
    double totalDays, totalHours, totalMinutes;
};

// Fractions are floored before splitting, so 93784.9 s becomes 93784: 1 day, 2 hours, 3 minutes
// and 4 seconds, with totalHours about 26.05. The split works on the magnitude and puts the sign
// back on each part.
Span ToSpan(double remainingSeconds) {
    long long total = static_cast<long long>(std::floor(remainingSeconds));
    Span s;
    long long magnitude = total < 0 ? -total : total;
    long long sign = total < 0 ? -1 : 1;
    s.days = sign * (magnitude / 86400);
    s.hours = sign * (magnitude / 3600 % 24);
    s.minutes = sign * (magnitude / 60 % 60);
    s.seconds = sign * (magnitude % 60);
    s.totalDays = total / 86400.0;
    s.totalHours = total / 3600.0;
    s.totalMinutes = total / 60.0;
    return s;
}
}  // namespace

std::string_view ToString(eTextType type) {
    auto i = static_cast<size_t>(type);
    // A value outside the array gives an empty name instead of reading past its end.
    return i < std::size(kTextTypeNames) ? kTextTypeNames[i] : "";
}

std::optional<eTextType> ParseTextType(std::string_view name) {
    for (size_t i = 0; i < std::size(kTextTypeNames); ++i)
        if (kTextTypeNames[i] == name) return static_cast<eTextType>(i);
    return std::nullopt;
}

std::string_view ToString(eTextGeneral id) {
    auto i = static_cast<size_t>(id);
    return i < std::size(kTextGeneralNames) ? kTextGeneralNames[i] : "";
}

void TextDefs::LoadInfos() {
    // Cleared before loading, so a type whose asset is gone or faulty ends up without a table
    // rather than keeping its former one.
    _textInfos.clear();
    for (const auto& asset : AssetLoader::LoadAssetHandles<engine::TextAsset>(kTextInfoLabel)) {
        std::string name = asset->address();
        // Removes each occurrence of the label wherever it stands, so TextInfoDialogue and
        // DialogueTextInfo both become Dialogue.
        for (size_t at; (at = name.find(kTextInfoLabel)) != std::string::npos;)
            name.erase(at, kTextInfoLabel.size());
        std::optional<eTextType> type = ParseTextType(name);
        TextTable table;
        // None is a parsable name, so it needs its own test to be kept out of the map.
        if (!type || *type == eTextType::None) {
            DebugEx::LogError(DebugLoggerChannels::kText,
                              "TextDefs: '" + asset->address() + "' names no text type");
        } else if (_textInfos.count(*type)) {
            DebugEx::LogError(
                DebugLoggerChannels::kText,
                "TextDefs: a second text table for type " + name + ": '" + asset->address() + "'");
        } else if (engine::ReadJsonValue(asset->json, asset->path(), table)) {
            // The table is parsed into a local and stored only on success, so a failed read leaves
            // no partial table and does not block a later asset for the same type.
            _textInfos[*type] = std::move(table);
        }
    }
}

// Overwrites an existing table without merging, whereas LoadInfos keeps the first table it stored
// for a type.
void TextDefs::SetTextTable(eTextType type, TextTable table) {
    _textInfos[type] = std::move(table);
}

void TextDefs::ClearTextInfos() { _textInfos.clear(); }

std::optional<std::string> TextDefs::GetText(eTextType type, const std::string& id,
                                             const std::string& subId) {
    auto typeIt = _textInfos.find(type);
    if (typeIt == _textInfos.end()) return std::nullopt;
    auto idIt = typeIt->second.find(id);
    if (idIt == typeIt->second.end()) {
        DebugEx::LogWarning(DebugLoggerChannels::kText, "GetText: Can't find text id - id: " + id);
        return std::nullopt;
    }
    auto subIt = idIt->second.find(subId);
    if (subIt == idIt->second.end()) return std::nullopt;
    // The text is returned as a copy, so it stays valid after the tables are cleared or reloaded.
    return subIt->second;
}

std::optional<std::string> TextDefs::GetText(eTextType type, eTextGeneral id,
                                             const std::string& subId) {
    return GetText(type, std::string(ToString(id)), subId);
}

std::optional<std::string> TextDefs::GetText(eTextType type, eTextGeneral id) {
    return GetText(type, id, kSubIdDefault);
}

std::string TextDefs::GetCountdownText(double remainingSeconds) {
    Span s = ToSpan(remainingSeconds);
    using TextFormat::Format;
    // The totals are computed from whole seconds, so exactly 86400 s already counts as a day. A
    // zero second unit is omitted and smaller units are dropped: 86700 s gives "1d", although 5
    // minutes remain.
    if (s.totalDays >= 1)
        return s.hours > 0 ? Format("{0:0}d {1:0}h", {s.days, s.hours})
                           : Format("{0:0}d", {s.days});
    if (s.totalHours >= 1)
        return s.minutes > 0 ? Format("{0:0}h {1:0}m", {s.hours, s.minutes})
                             : Format("{0:0}h", {s.hours});
    if (s.totalMinutes >= 1)
        return s.seconds > 0 ? Format("{0:0}m {1:0}s", {s.minutes, s.seconds})
                             : Format("{0:0}m", {s.minutes});
    return Format("{0:0}s", {s.seconds});
}

std::string TextDefs::GetCountdownDigitalText(double remainingSeconds) {
    Span s = ToSpan(remainingSeconds);
    using TextFormat::Format;
    // A day or more is never shown by the game; keep it clock-like all the same.
    if (s.totalDays >= 1)
        return Format("{0:0}:{1:00}:{2:00}:{3:00}", {s.days, s.hours, s.minutes, s.seconds});
    if (s.totalHours >= 1) return Format("{0:0}:{1:0}:{2:00}", {s.hours, s.minutes, s.seconds});
    // The minutes field is kept even when it is zero, so 9 s reads "0:09".
    return Format("{0:0}:{1:00}", {s.minutes, s.seconds});
}

}  // namespace varnholt
