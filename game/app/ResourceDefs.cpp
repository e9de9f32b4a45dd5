/*
 * Composes icon asset names by joining a stem, a size word and a state suffix, without checking
 * that such an asset exists.
 */
#include "game/app/ResourceDefs.h"

namespace varnholt {

std::string ResourceDefs::GetSizePathName(eSize size) {
    switch (size) {
        case eSize::Small: return "Small";
        case eSize::Medium: return "Medium";
        case eSize::Large: return "Large";
        // An empty size simply drops out of the name: "IconReputation" becomes
        // "IconReputationDeactive" when inactive.
        default: return "";
    }
}

std::string ResourceDefs::GetIconResourceActivatedAppend(bool isActivated) {
    return isActivated ? "" : kDeactiveAppendId;
}

std::string ResourceDefs::GetIconResourceName(const std::string& stem, bool isActivated,
                                              eSize size) {
    return stem + GetSizePathName(size) + GetIconResourceActivatedAppend(isActivated);
}

}  // namespace varnholt
