#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace dustup {

/// Pages through the grids below its object, one at a time and round in a circle. It also leaves the shop.
class ShopItemPages : public Component {
public:
    Vec2 farFromCamera{8000, 0};  ///< Where the grids wait that are not shown.

    /// The first child only marks where a grid is shown, and is taken out.
    void Init();
    void OnEnable() override;

    void GoRightInGrids() { Turn(-1); }
    void GoLeftInGrids() { Turn(1); }
    void GoBackClicked();

private:
    void Turn(int pages);
    void ShowCurrentGrid() const;

    Vec2 currentGridAnchoredPosition{0};
    int currentGridIndex = 0;
    RefList<RectTransform> Grids;
};

}  // namespace dustup
