#include "game/defs/DefinitionAddresses.h"

#include "game/app/ResourceDefs.h"
#include "game/defs/CharacterInfo.h"

namespace varnholt {

namespace {
// An icon stem names its sprite in every size, active and not.
std::vector<std::string> IconSuffixes() {
    std::vector<std::string> out;
    for (eSize size : {eSize::None, eSize::Small, eSize::Medium, eSize::Large})
        for (bool activated : {true, false})
            out.push_back(ResourceDefs::GetIconResourceName("", activated, size));
    return out;
}
}  // namespace

engine::AssetCheckOptions DefinitionAddressCheck() {
    engine::AssetCheckOptions options;
    options.tablesFolder = "defs/";
    options.awaitedFile = "awaited-addresses.json";
    options.namedAddresses = {
        {"worldTemplateReferenceId", {""}},
        {"overrideIconAsset", {""}},
        {"iconAssetId", IconSuffixes()},
        {"assetId", {CharacterInfo().GetPortraitSpriteAssetName()}},
    };
    return options;
}

}  // namespace varnholt
