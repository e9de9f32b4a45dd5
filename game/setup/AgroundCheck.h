// Finds ships whose position lies inside land: inside a solid collider on the "Land" layer at
// sea level. A ship may press against a shore or a rock, never sail into one. The automatic
// player looks every frame and logs each ship it finds aground once, as an error, so a run
// with the automatic player fails on it.
#pragma once

#include <vector>

#include "engine/core/life.h"

namespace varnholt {

class ScreenWorldUnitController;
class WorldUnit;

class AgroundCheck {
public:
    static constexpr const char* kLandLayerName = "Land";

    // The user ships, then the NPC ships, that are inside land now.
    static std::vector<WorldUnit*> FindAground(const ScreenWorldUnitController& units);

    // Logs the ships newly found aground; a ship is logged again only after it was afloat.
    void Check(const ScreenWorldUnitController* units);
    int agroundCount() const { return _agroundCount; }

private:
    std::vector<engine::Ref<WorldUnit>> _aground;
    int _agroundCount = 0;
};

}  // namespace varnholt
