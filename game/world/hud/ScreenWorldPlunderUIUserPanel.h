// The scoreboard of the room's captains: one cell per user, highest score on top, equal scores
// keeping their current order. Shown only when it holds more than one captain.
#pragma once

#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/ui/fwd.h"
#include "game/app/InstanceHandle.h"

namespace engine {
template <class T>
class Reflector;
}  // namespace engine

namespace varnholt {

class BattlePlunderUserScoreData;
class ScreenWorldPlunderUIUserCell;
class UserInfo;

class ScreenWorldPlunderUIUserPanel : public engine::Component {
public:
    static void Reflect(engine::Reflector<ScreenWorldPlunderUIUserPanel>& r);

    // In display order.
    const std::vector<InstanceHandle<ScreenWorldPlunderUIUserCell>>& cells() const {
        return _cells;
    }
    engine::ui::RectTransform* rectTransform() const { return _rectTransform.get(); }

    void AddUsers(const std::vector<UserInfo>& userInfos);
    void AddUser(const UserInfo& userInfo);
    ScreenWorldPlunderUIUserCell* GetCell(const std::string& userId) const;
    void SetUserCellCount(const BattlePlunderUserScoreData& scoreData);
    void RefreshCellOrder();
    void RefreshContainerSize();

protected:
    void Awake() override;

private:
    float CellHeight() const;

    engine::Ref<engine::ui::RectTransform> _userContentRectTransform;
    engine::AssetReference _cellInstance;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    std::vector<InstanceHandle<ScreenWorldPlunderUIUserCell>> _cells;
};

}  // namespace varnholt
