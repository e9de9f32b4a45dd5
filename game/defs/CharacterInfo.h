// A character who speaks in dialogues and presents rewards.
#pragma once

#include <string>

#include "engine/assets/fwd.h"

namespace varnholt {

class CharacterInfo {
public:
    std::string id;
    // Stem of the character's assets and texts: portrait "<assetId>PortraitSprite", name text
    // (Character, assetId, "Name").
    std::string assetId;

    std::string GetPortraitSpriteAssetName() const { return assetId + "PortraitSprite"; }

    static void Reflect(engine::Reflector<CharacterInfo>& r);
};

}  // namespace varnholt
