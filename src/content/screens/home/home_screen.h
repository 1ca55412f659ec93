#pragma once

#include "content/screens/kit/basics.h"

namespace dustup {

class UIManager;

/// Where the header's row of keys sits in a safe column.
inline const Place kKeyRowPlace = Place::TopRight({-318, kit::kHeaderY}, {268, 84});

/// The middle of the row that holds the level and the name, from the top of the column.
inline constexpr float kProfileY = -244;

/// The home screen with its header, which stays for the round.
void AddHomeScreen(Scene& scene, UIManager& manager);

/// Three empty slots for lucky keys in a row, as the children of a pill.
LayoutGroup& AddKeyRow(kit::Under parent, const Place& place);

}  // namespace dustup
