#pragma once

#include "content/screens/kit/kit.h"

namespace dustup {

/// One card of a shop, with a `UIShopButton`. Spawn it under a grid's `content`; all its marks are hidden.
Prefab ShopButtonPrefab();

/// A scrolling grid of such cards, three to a row, for a cream sheet. It should be 1080 wide.
ScrollView& AddShopGrid(kit::Under parent, std::string name, const Place& place);

/// The cream sheet that a grid lies on: from `top` above the foot of a safe column to the screen's edges.
Panel& AddShopSheet(kit::Under column, float top);

/// The back button, a title and a counter along the top of a safe column.
struct ShopHeader {
    kit::ButtonParts back;
    Text& balance;
};
ShopHeader AddShopHeader(kit::Under column, std::string_view title, std::string_view currencyIcon);

}  // namespace dustup
