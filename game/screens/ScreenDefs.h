// The authored table that links each screen type to the scene that holds the screen.
#pragma once

#include <optional>

#include "engine/assets/asset_reference.h"
#include "engine/assets/fwd.h"
#include "game/savedata/SerializedDictionary.h"
#include "game/screens/ScreenTypes.h"

namespace varnholt {

class ScreenSceneLinkInfo {
public:
    // The scene of a screen type, or nothing when the type has none.
    std::optional<engine::AssetReference> GetSceneReferenceForType(eScreenType screenType) const;
    SerializedDictionary<eScreenType, engine::AssetReference>& sceneLinkReferences() {
        return _sceneLinkReferences;
    }

    static void Reflect(engine::Reflector<ScreenSceneLinkInfo>& r);

private:
    SerializedDictionary<eScreenType, engine::AssetReference> _sceneLinkReferences;
};

class ScreenDefs {
public:
    static inline const std::string kSceneLinkInfoAddress = "ScreenSceneLinkInfo";
    // Blocking load of the table at "ScreenSceneLinkInfo"; a missing table leaves it empty.
    static void LoadInfos();
    static const ScreenSceneLinkInfo& sceneLinkInfo() { return _sceneLinkInfo; }
    // For code-built set-ups (tests): replaces the table.
    static void SetSceneLinkInfo(ScreenSceneLinkInfo info) { _sceneLinkInfo = std::move(info); }

private:
    static inline ScreenSceneLinkInfo _sceneLinkInfo;
};

}  // namespace varnholt
