/*
 * Builds the scoreboard from one row per user and keeps it sorted by score. AddUsers creates the
 * rows and sizes the panel around them; later SetUserCellCount updates one row, sorts the list and
 * lets the rows slide to their slots. A row's index in _cells is its slot, counted from the top,
 * so the list's order and the rows' targets have to change together.
 */
#include "game/world/hud/ScreenWorldPlunderUIUserPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/reflection.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/defs/UserInfo.h"
#include "game/world/BattlePlunderData.h"
#include "game/world/hud/ScreenWorldPlunderUIUserCell.h"

namespace varnholt {

void ScreenWorldPlunderUIUserPanel::Reflect(engine::Reflector<ScreenWorldPlunderUIUserPanel>& r) {
    r.Name("ScreenWorldPlunderUIUserPanel")
        .Field("userContentRectTransform",
               &ScreenWorldPlunderUIUserPanel::_userContentRectTransform)
        .Field("cellInstance", &ScreenWorldPlunderUIUserPanel::_cellInstance);
}

void ScreenWorldPlunderUIUserPanel::Awake() {
    _rectTransform = GetComponent<engine::ui::RectTransform>();
}

// The first row's height stands for all of them, so rows are expected to be equally high.
float ScreenWorldPlunderUIUserPanel::CellHeight() const {
    return _cells.empty() ? 0 : _cells.front()->height();
}

void ScreenWorldPlunderUIUserPanel::AddUsers(const std::vector<UserInfo>& userInfos) {
    for (const UserInfo& user : userInfos) AddUser(user);
    // A battle against nobody shows no scoreboard.
    gameObject()->SetActive(_cells.size() > 1);
}

void ScreenWorldPlunderUIUserPanel::AddUser(const UserInfo& userInfo) {
    engine::ui::RectTransform* content = _userContentRectTransform.get();
    InstanceHandle<ScreenWorldPlunderUIUserCell> cell{
        AssetLoader::InstantiateObject<ScreenWorldPlunderUIUserCell>(
            _cellInstance, content ? &content->transform() : &transform())};
    // A row that could not be created is left out, which keeps empty handles out of the list that
    // CellHeight and the sort read unchecked.
    if (!cell) return;
    cell->gameObject()->SetActive(true);
    cell->SetUser(userInfo.id, userInfo.username, 0);
    _cells.push_back(std::move(cell));
    // Comes after the push, as the size depends on the number of rows.
    RefreshContainerSize();
    // Slots run downwards, so y is negative: with rows 40 high the third one sits at -(40 * 2) =
    // -80.
    _cells.back()->SetPosition(-(CellHeight() * static_cast<float>(_cells.size() - 1)));
}

// Searched by id, because sorting changes the indices.
ScreenWorldPlunderUIUserCell* ScreenWorldPlunderUIUserPanel::GetCell(
    const std::string& userId) const {
    for (const auto& cell : _cells)
        if (cell && cell->userId() == userId) return cell.get();
    return nullptr;
}

void ScreenWorldPlunderUIUserPanel::SetUserCellCount(const BattlePlunderUserScoreData& scoreData) {
    if (ScreenWorldPlunderUIUserCell* cell = GetCell(scoreData.userInfo().id))
        cell->SetCount(scoreData.score());
    RefreshCellOrder();
}

void ScreenWorldPlunderUIUserPanel::RefreshCellOrder() {
    // Highest score first. The stable sort keeps ties in their previous order, so equal rows do
    // not swap places: A 5, B 8, C 5 becomes B, A, C.
    std::stable_sort(_cells.begin(), _cells.end(), [](const auto& a, const auto& b) {
        return a->countValue() > b->countValue();
    });
    float height = CellHeight();
    for (size_t i = 0; i < _cells.size(); ++i) _cells[i]->MoveTo(-(height * static_cast<float>(i)));
}

void ScreenWorldPlunderUIUserPanel::RefreshContainerSize() {
    engine::ui::RectTransform* panel = _rectTransform.get();
    engine::ui::RectTransform* content = _userContentRectTransform.get();
    if (!panel || !content) return;
    // The content's top and bottom insets are added to the rows: four rows of 40 with offsets of
    // -30 and 10 give 160 + 30 + 10 = 200.
    float height = CellHeight() * static_cast<float>(_cells.size()) +
                   std::fabs(content->offsetMax().y) + std::fabs(content->offsetMin().y);
    panel->SetSizeDelta({panel->sizeDelta().x, height});
}

}  // namespace varnholt
