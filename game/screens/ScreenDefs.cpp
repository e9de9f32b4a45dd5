/*
 * Loads the table of scene links into one static instance and looks scenes up in it by screen
 * type. An entry with an empty reference counts as no entry.
 */
#include "game/screens/ScreenDefs.h"

#include "engine/assets/json_reader.h"
#include "engine/assets/reflection.h"
#include "game/app/AssetLoader.h"
#include "game/savedata/SerializedDictionaryCodec.h"

namespace varnholt {

std::optional<engine::AssetReference> ScreenSceneLinkInfo::GetSceneReferenceForType(
    eScreenType screenType) const {
    engine::AssetReference reference;
    if (!_sceneLinkReferences.TryGetValue(screenType, reference) || reference.empty())
        return std::nullopt;
    return reference;
}

void ScreenDefs::LoadInfos() {
    // Cleared before loading, so that a repeated load with the asset missing does not keep the
    // entries of the earlier one.
    _sceneLinkInfo = ScreenSceneLinkInfo();
    auto text = AssetLoader::LoadAssetHandle<engine::TextAsset>(kSceneLinkInfoAddress);
    if (text) engine::ReadJsonValue(text->json, text->path(), _sceneLinkInfo);
}

void ScreenSceneLinkInfo::Reflect(engine::Reflector<ScreenSceneLinkInfo>& r) {
    r.Name("ScreenSceneLinkInfo")
        .Field("sceneLinkReferences", &ScreenSceneLinkInfo::_sceneLinkReferences);
}

}  // namespace varnholt
