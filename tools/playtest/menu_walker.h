#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"

namespace dustup {

class GameDriver;

/// Gets through the menus as a keen player would, who takes about half of the videos on offer.
class MenuWalker {
public:
    MenuWalker(GameDriver& driver, uint64_t seed) : driver(driver), whim(seed) {}

    std::function<void(std::string_view button)> beforeTap;

    /// On the home screen: tries each upgrade once.
    void BuyUpgrades();

    /// From the end of a round to the next home screen. Returns the names of the buttons that it tapped, and
    /// throws if it finds no way on.
    std::vector<std::string> WalkToNextRound();

    /// From anywhere but a running round to a start button that can be pressed. Throws if there is none.
    void WalkToAStart();

private:
    std::string_view ChooseButton();

    GameDriver& driver;
    Random whim;
    std::vector<std::string_view> videosConsidered;
};

}  // namespace dustup
