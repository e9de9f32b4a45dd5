// Every visible text, looked up by (text type, id, sub-id), and the countdown texts.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

enum class eTextType {
    None = 0,
    General = 1,
    Unit = 2,
    UnitSpecial = 3,
    Character = 4,
    Dialogue = 5,
    Currency = 6,
    Item = 7,
    Battle = 8,
    Port = 9,
    UnlockTag = 10,
};

enum class eTextGeneral {
    None = 0,
    Shared = 1,
    Onboarding = 2,
    ScreenBattleResults = 3,
    ScreenDialogue = 4,
    ScreenFindUsers = 5,
    ScreenHub = 6,
    ScreenPolicy = 7,
    ScreenReputationLevel = 8,
    ScreenReward = 9,
    ScreenSettings = 10,
    ScreenShipyard = 11,
    ScreenWorld = 12,
    ScreenWorldPlunder = 13,
    ScreenWorldRaid = 14,
};

std::string_view ToString(eTextType type);
std::optional<eTextType> ParseTextType(std::string_view name);
std::string_view ToString(eTextGeneral id);

class TextDefs {
public:
    static inline const std::string kSubIdDefault = "Text";

    // text id → (sub-id → text)
    using TextTable = std::map<std::string, std::map<std::string, std::string>>;

    static inline const std::string kTextInfoLabel = "TextInfo";

    // Rebuilds every table from the text assets labelled "TextInfo": the asset's name without
    // "TextInfo" names its text type. An asset whose name is no type, a second asset for one
    // type, or a faulty file logs an error and is left out.
    static void LoadInfos();

    // Replaces the whole table of one type (the loader calls this once per text asset).
    static void SetTextTable(eTextType type, TextTable table);
    static void ClearTextInfos();

    // The text, or nothing: an unknown id logs "GetText: Can't find text id - id: <id>" on the
    // "Text" channel; an unknown type or sub-id answers nothing.
    static std::optional<std::string> GetText(eTextType type, const std::string& id,
                                              const std::string& subId);
    static std::optional<std::string> GetText(eTextType type, eTextGeneral id,
                                              const std::string& subId);
    static std::optional<std::string> GetText(eTextType type, eTextGeneral id);

    // "2d 5h", "1h", "3m 20s", "0s": the two largest units, floored to whole seconds.
    static std::string GetCountdownText(double remainingSeconds);
    // "3:05", "1:5:07": only the last field zero-padded.
    static std::string GetCountdownDigitalText(double remainingSeconds);
    // The same for a time span.
    template <class Rep, class Period>
    static std::string GetCountdownText(std::chrono::duration<Rep, Period> span) {
        return GetCountdownText(std::chrono::duration<double>(span).count());
    }
    template <class Rep, class Period>
    static std::string GetCountdownDigitalText(std::chrono::duration<Rep, Period> span) {
        return GetCountdownDigitalText(std::chrono::duration<double>(span).count());
    }

private:
    static inline std::map<eTextType, TextTable> _textInfos;
};

}  // namespace varnholt
