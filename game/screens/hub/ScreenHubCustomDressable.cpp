/*
 * Fills a harbour slot with one dressing piece, found by an asset name built from ids. SetAsset
 * builds the name and passes it to LoadAsset if it differs from the present one; LoadAsset removes
 * the old piece before creating the new.
 */
#include "game/screens/hub/ScreenHubCustomDressable.h"

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"

namespace varnholt {

bool ScreenHubCustomDressable::IsChildOfLandmass() const {
    return _type == eHubDressingType::Tree || _type == eHubDressingType::Bush ||
           _type == eHubDressingType::Rock;
}

std::string ScreenHubCustomDressable::GetAssetName(const std::string& assetId,
                                                   const std::string& landmassAssetId) const {
    // With landmass "Isle", a tree "Oak" gives "PortDressingIsleOakPrefab", while a dock "Oak"
    // gives "PortDressingOakPrefab".
    return kAssetPrefix + (IsChildOfLandmass() ? landmassAssetId : std::string()) + assetId +
           kAssetSuffix;
}

void ScreenHubCustomDressable::SetAsset(const std::string& assetId,
                                        const std::string& landmassAssetId) {
    std::string name = GetAssetName(assetId, landmassAssetId);
    // The name is kept even when nothing could be created, so the same choice is not tried again
    // until RemoveAsset or a direct LoadAsset call.
    if (name == _assetName) return;
    LoadAsset(name);
}

void ScreenHubCustomDressable::LoadAsset(const std::string& assetName) {
    RemoveAsset();
    _assetName = assetName;
    // Without an assigned parent the piece hangs under the slot's own transform.
    engine::Transform* parent = _assetParent ? _assetParent.get() : &transform();
    // An id without a template leaves the slot empty (the loader says so).
    _assetObj = InstanceHandle<>(AssetLoader::InstantiateObject(assetName, parent));
}

void ScreenHubCustomDressable::RemoveAsset() {
    _assetObj = {};
    _assetName.clear();
}

void ScreenHubCustomDressable::Reflect(engine::Reflector<ScreenHubCustomDressable>& r) {
    r.Name("ScreenHubCustomDressable")
        .Field("dressingType", &ScreenHubCustomDressable::_type)
        .Field("assetParent", &ScreenHubCustomDressable::_assetParent);
}

}  // namespace varnholt
