#pragma once

#include <array>
#include <string_view>

#include "game/core/singleton.h"

namespace dustup {

/// Sets the outline widths of a dressed fighter's head pieces.
class OutlineRemover : public QuarnUtility::Singleton<OutlineRemover> {
public:
    /// Costume pieces with these names are too fine to carry a whole outline.
    static constexpr std::array<std::string_view, 3> kFinePieces = {"Feelers", "Moth Wings", "Halo"};

    /// For the whole tree that `brain` is in, where head pieces hang from a "hat".
    void ReduceOutLineWidth(GameObject& brain);
    /// For what is below `brain`, where head pieces hang from a "Head".
    void ReduceShopOutLineWidth(GameObject& brain);
};

}  // namespace dustup
