// Application-wide constants and number formatting.
#pragma once

#include <string>

namespace varnholt {

enum class eLanguageType { None = 0, en = 1 };
enum class eCultureNumberType { None = 0, Currency = 1, Number = 2 };

class AppDefs {
public:
    static inline const std::string kLayerTarget = "Target";
    // The privacy-policy page: its host is a build setting (VARNHOLT_POLICY_HOST).
    static const std::string kPolicyUrl;
    // The players' chat-group invitation link: a build setting (VARNHOLT_DISCORD_URL).
    static const std::string kDiscordUrl;
    // A development build (the build setting VARNHOLT_DEVELOPMENT_BUILD, on in the test build)
    // rather than the player's build.
    static bool IsDevelopmentBuild();

    // "{0:C}"/"{0:C0}" or "{0:N}"/"{0:N0}" in English; for None (or an empty result) the
    // warning "Value is not bound to a culture" goes to the platform log and the plain digits
    // are returned.
    static std::string GetCultureTypeForNumber(int value, eCultureNumberType cultureNumberType,
                                               bool hasDecimal);
    static std::string ConvertToEnglishName(eLanguageType languageType);
    static eLanguageType ConvertToLanguageTypeEnum(const std::string& language);
};

}  // namespace varnholt
