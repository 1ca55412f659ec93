#pragma once

#include <vector>

#include "content/skins/costume.h"

/// Every skin's description, by kind and in the order of its ids.
namespace dustup::costumes {

using Design = Costume (*)();

std::vector<Design> Solids();
std::vector<Design> Giants();
std::vector<Design> People();
std::vector<Design> Footballers();
std::vector<Design> Heroes();
std::vector<Design> Halloween();

}  // namespace dustup::costumes
