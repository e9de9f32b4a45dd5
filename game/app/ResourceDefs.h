// Names the game composes for its icon and font-sprite assets.
#pragma once

#include <string>

namespace varnholt {

enum class eSize { None = 0, Small = 1, Medium = 2, Large = 3 };

class ResourceDefs {
public:
    static inline const std::string kDeactiveAppendId = "Deactive";
    static inline const std::string kFontSpritePadlockIconId = "IconPadlock";
    static inline const std::string kFontSpriteUpArrowIconId = "IconUpArrow";

    // "Small", "Medium", "Large"; empty for any other value.
    static std::string GetSizePathName(eSize size);
    // Empty when activated, "Deactive" when not.
    static std::string GetIconResourceActivatedAppend(bool isActivated);
    // An icon's sprite: stem, size, then the inactive mark ("IconReputationSmallDeactive").
    static std::string GetIconResourceName(const std::string& stem, bool isActivated, eSize size);
};

}  // namespace varnholt
