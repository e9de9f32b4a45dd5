/*
 * Formats whole numbers as currency or plain numbers through TextFormat and fills the address
 * constants from build settings. The two language conversions give English whatever they are
 * passed.
 */
#include "game/app/AppDefs.h"

#include <cctype>

#include "engine/core/log.h"
#include "game/app/TextFormat.h"

namespace varnholt {

const std::string AppDefs::kPolicyUrl =
    std::string(VARNHOLT_POLICY_HOST) + "/varnholt-privacy-policy";
const std::string AppDefs::kDiscordUrl = VARNHOLT_DISCORD_URL;

bool AppDefs::IsDevelopmentBuild() { return VARNHOLT_DEVELOPMENT_BUILD != 0; }

std::string AppDefs::GetCultureTypeForNumber(int value, eCultureNumberType cultureNumberType,
                                             bool hasDecimal) {
    std::string result;
    switch (cultureNumberType) {
        case eCultureNumberType::Currency:
            result = TextFormat::Format(hasDecimal ? "{0:C}" : "{0:C0}", {value});
            break;
        case eCultureNumberType::Number:
            result = TextFormat::Format(hasDecimal ? "{0:N}" : "{0:N0}", {value});
            break;
        case eCultureNumberType::None: break;
    }
    // Starts true so that the empty result left by None counts as blank too: 1500 with None logs
    // the warning and comes back as "1500".
    bool blank = true;
    // The cast matters because isspace is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char c : result) blank = blank && std::isspace(static_cast<unsigned char>(c));
    if (blank) {
        // The plain log, not a channel: the line reads the same under every logger.
        engine::Log::Warning("Value is not bound to a culture");
        return std::to_string(value);
    }
    return result;
}

std::string AppDefs::ConvertToEnglishName(eLanguageType) { return "English"; }

eLanguageType AppDefs::ConvertToLanguageTypeEnum(const std::string&) { return eLanguageType::en; }

}  // namespace varnholt
