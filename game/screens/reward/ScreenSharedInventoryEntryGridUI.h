// A grid of inventory entry views made from the "ScreenRewardUIEntry" template, shown one
// after another by AnimateDisplay, which then raises finishedAnimatingEvent.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/fwd.h"
#include "engine/assets/transform_ref.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/app/InstanceHandle.h"
#include "game/defs/IInventoryEntryInfo.h"

namespace varnholt {

class ScreenSharedInventoryEntryUI;

class ScreenSharedInventoryEntryGridUI : public engine::Component {
public:
    static inline const std::string kEntryTemplateKey = "ScreenRewardUIEntry";
    static constexpr float kEntryDelay = 0.15f;

    engine::Event<> finishedAnimatingEvent;

    void CreateEntries(const std::vector<InventoryEntryData>& rewardEntryDatas, bool isHidden);
    void CreateEntries(const InventoryEntryInfoList& rewardEntryInfos, bool isHidden);
    void RemoveEntries();
    void AnimateDisplay();

    const std::vector<InstanceHandle<ScreenSharedInventoryEntryUI>>& entries() const {
        return _entries;
    }

    static void Reflect(engine::Reflector<ScreenSharedInventoryEntryGridUI>& r);

private:
    ScreenSharedInventoryEntryUI* AddEntry(bool isHidden);
    // Rows as wide as the container allows, each centred, the rows centred as a whole.
    void LayOut();
    engine::Task<void> DisplayOneByOne();

    engine::TransformRef _gridContainer;
    engine::Vector2 _spacing{30, 30};
    std::vector<InstanceHandle<ScreenSharedInventoryEntryUI>> _entries;
};

}  // namespace varnholt
