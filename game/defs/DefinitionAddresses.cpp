/*
 * Supplies two checks on the definition tables: options saying which fields name assets and with
 * what endings, and a trial load that counts the problems logged. The trial load also clears the
 * shared InfoAssets.
 */
#include "game/defs/DefinitionAddresses.h"

#include "engine/assets/catalogue.h"
#include "engine/core/log.h"
#include "game/app/ResourceDefs.h"
#include "game/defs/CharacterInfo.h"
#include "game/defs/DefinitionTypes.h"
#include "game/defs/InfoAssets.h"

namespace varnholt {

namespace {
// An icon stem names its sprite in every size, active and not.
std::vector<std::string> IconSuffixes() {
    std::vector<std::string> out;
    // An empty stem leaves just the ending; four sizes in two states give eight.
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
    // An empty ending means the value is used as written. A default CharacterInfo has no assetId,
    // so its portrait name is the bare "PortraitSprite".
    options.namedAddresses = {
        {"worldTemplateReferenceId", {""}},
        {"overrideIconAsset", {""}},
        {"iconAssetId", IconSuffixes()},
        {"assetId", {CharacterInfo().GetPortraitSpriteAssetName()}},
    };
    return options;
}

int CheckDefinitionLoads(const std::string& folder) {
    auto logged = [] {
        return engine::Log::Count(engine::LogLevel::Error) +
               engine::Log::Count(engine::LogLevel::Warning);
    };
    // Taken before the catalogue opens, so messages from opening it count too.
    auto before = logged();
    engine::AssetCatalogue catalogue(folder);
    InfoAssets::Clear();  // every record read afresh, from this folder
    if (catalogue.indexOk()) LoadEveryDefinition(catalogue);
    return static_cast<int>(logged() - before);
}

}  // namespace varnholt
