// A ship that gathers treasure: the room's captains' ships carry it on their root, so an item
// knows a gatherer by any collider below it. Computer-controlled ships do not, so they never
// attract items.
#pragma once

namespace varnholt {

class WorldUnitUser;

class IWorldItemGatherer {
public:
    virtual ~IWorldItemGatherer() = default;
    // The ship the gathered item is reported with.
    virtual WorldUnitUser* gatheringUnit() = 0;
};

}  // namespace varnholt
