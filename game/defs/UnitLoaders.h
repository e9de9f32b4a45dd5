// The unit tables' loaders: authored assets naming the JSON text they read on first use
// ({ "_infoTextReference": { "asset": "ShipSloopHealthLevels" } }).
#pragma once

#include "game/app/InfoLoader.h"
#include "game/defs/UnitStatInfos.h"
#include "game/defs/UnitUserUnlockInfo.h"

namespace varnholt {

// Stamps out loader classes that differ only in their name and in the table type they produce;
// reading is left to the shared base template. The registered name is made from the class name
// itself, so the two cannot drift apart.
#define VARNHOLT_UNIT_LOADER(Loader, Info)                                          \
    class Loader : public InfoLoader<Info> {                                        \
    public:                                                                       \
        static void Reflect(engine::Reflector<Loader>& r) {                         \
            r.Name(#Loader).Field("_infoTextReference", &Loader::_infoTextReference); \
        }                                                                         \
    };

// A further table type needs one more line here, before the macro is undefined.
VARNHOLT_UNIT_LOADER(UnitUserUnlockInfoLoader, UnitUserUnlockInfo)
VARNHOLT_UNIT_LOADER(UnitStatHealthLevelCollectionInfoLoader, UnitStatHealthLevelCollectionInfo)
VARNHOLT_UNIT_LOADER(UnitStatMovementLevelCollectionInfoLoader, UnitStatMovementLevelCollectionInfo)
VARNHOLT_UNIT_LOADER(UnitStatAttackLevelCollectionInfoLoader, UnitStatAttackLevelCollectionInfo)

#undef VARNHOLT_UNIT_LOADER

}  // namespace varnholt
