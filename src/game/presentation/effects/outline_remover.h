#pragma once

#include <string_view>

#include "game/core/singleton.h"

namespace dustup {

/// Sets the outline widths of a dressed fighter's head pieces.
class OutlineRemover : public QuarnUtility::Singleton<OutlineRemover> {
public:
    // The names of the costume pieces that are too fine to carry a whole outline.
    static constexpr std::string_view kFeelers = "Feelers";
    static constexpr std::string_view kMothWings = "Moth Wings";
    static constexpr std::string_view kChopsticks = "Chopsticks";

    /// For the whole tree that `brain` is in, where head pieces hang from a "hat".
    static void ReduceOutLineWidth(GameObject& brain);
    /// For what is below `brain`, where head pieces hang from a "Head".
    static void ReduceShopOutLineWidth(GameObject& brain);
};

}  // namespace dustup
