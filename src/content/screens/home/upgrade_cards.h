#pragma once

#include "content/screens/kit/basics.h"

namespace dustup {

/// The middle of the two cards, from the foot of the safe column, and the size that they take together.
inline const Place kUpgradeCardsPlace = Place::Bottom({0, 594}, {1000, 268});

/// Hit power and income, side by side. A purchase rewrites `balance`.
void AddUpgradeCards(kit::Under parent, Text& balance);

}  // namespace dustup
