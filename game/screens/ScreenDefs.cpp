#include "game/screens/ScreenDefs.h"

#include "engine/assets/json_reader.h"
#include "game/app/AssetLoader.h"

namespace varnholt {

std::optional<engine::AssetReference> ScreenSceneLinkInfo::GetSceneReferenceForType(
    eScreenType screenType) const {
    engine::AssetReference reference;
    if (!_sceneLinkReferences.TryGetValue(screenType, reference) || reference.empty())
        return std::nullopt;
    return reference;
}

void ScreenDefs::LoadInfos() {
    _sceneLinkInfo = ScreenSceneLinkInfo();
    auto* text = AssetLoader::LoadAsset<engine::TextAsset>(kSceneLinkInfoAddress);
    if (!text) return;
    engine::ReadJsonValue(text->json, text->path(), _sceneLinkInfo);
    AssetLoader::Release(text);
}

}  // namespace varnholt
