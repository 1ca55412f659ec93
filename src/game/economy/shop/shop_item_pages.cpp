/*
 * Shows one grid by moving it to the marked place while the others wait at `farFromCamera`; none
 * is switched off. `Init` must have filled `Grids` before a turn has any effect.
 */
#include "game/economy/shop/shop_item_pages.h"

#include "engine/base/lists.h"
#include "engine/ui/layout/layout_group.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"

namespace dustup {

void ShopItemPages::Init() {
    GameObject& marker = Owner().Child(0);
    currentGridAnchoredPosition = marker.Require<RectTransform>().AnchoredPosition();
    // Once the marker is out, `Child(0)` is the child after it, which then takes the marked place.
    marker.SetParent(nullptr);
    Owner().Child(0).Require<RectTransform>().SetAnchoredPosition(currentGridAnchoredPosition);

    Grids.clear();
    Owner().ForEachInChildren<LayoutGroup>([this](const LayoutGroup& group) {
        if (group.columns > LayoutGroup::kColumn) Grids.push_back(group.Frame());
    });
    ShowCurrentGrid();
}

void ShopItemPages::OnEnable() {
    currentGridIndex = 0;
    ShowCurrentGrid();
}

void ShopItemPages::Turn(int pages) {
    if (Grids.empty()) return;
    // Adding the count keeps the sum from going negative: with 3 grids, -1 from page 0 gives (0 -
    // 1 + 3) % 3 = 2, the last.
    currentGridIndex = (currentGridIndex + pages + Count(Grids)) % Count(Grids);
    ShowCurrentGrid();
}

void ShopItemPages::ShowCurrentGrid() const {
    for (int i = 0; i < Count(Grids); ++i)
        Grids[i]->SetAnchoredPosition(i == currentGridIndex ? currentGridAnchoredPosition : farFromCamera);
}

void ShopItemPages::GoBackClicked() {
    GameData::instance->popupPermission = false;
    LevelLoader::instance->LoadHomeScene();
}

}  // namespace dustup
