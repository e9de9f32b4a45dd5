// A slot of the harbour for one dressing piece (a tree, the dock, a building's look): the piece
// chosen in the hub record is instantiated under `_assetParent` and given back when replaced or
// when the slot goes.
#pragma once

#include <string>

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "game/app/InstanceHandle.h"
#include "game/screens/hub/HubTypes.h"

namespace varnholt {

class ScreenHubCustomDressable : public engine::Component {
public:
    static inline const std::string kAssetPrefix = "PortDressing";
    static inline const std::string kAssetSuffix = "Prefab";

    eHubDressingType type() const { return _type; }
    const std::string& assetName() const { return _assetName; }
    engine::GameObject* assetObj() const { return _assetObj.get(); }

    void SetAsset(const std::string& assetId, const std::string& landmassAssetId);
    void LoadAsset(const std::string& assetName);
    void RemoveAsset();
    // Trees, bushes and rocks are made for one landmass each.
    bool IsChildOfLandmass() const;
    std::string GetAssetName(const std::string& assetId, const std::string& landmassAssetId) const;

    static void Reflect(engine::Reflector<ScreenHubCustomDressable>& r);

private:
    eHubDressingType _type = eHubDressingType::None;
    engine::TransformRef _assetParent;
    InstanceHandle<> _assetObj;
    std::string _assetName;
};

}  // namespace varnholt
