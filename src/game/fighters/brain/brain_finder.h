#pragma once

#include <string_view>

#include "game/core/singleton.h"

namespace dustup {

class Brain;

/// Knows the scene's fighters, and which of them an object belongs to.
class BrainFinder : public QuarnUtility::Singleton<BrainFinder> {
public:
    static constexpr std::string_view CHAR_ROOT = "CharacteRoot";
    static constexpr std::string_view FIND_HELPER = "BrainFindHelper";

    /// Those that were active when the scene woke.
    RefList<Brain> AvailableBrains;

    /// The fighter that `other` is a part of, or null.
    static Brain* FindBrainByRoot(const GameObject& other);
    static bool HasBrain(const GameObject& other) { return FindBrainByRoot(other) != nullptr; }

    /// Likewise, and for a part of a set piece that has a `FIND_HELPER` among its 30 nearest ancestors, the
    /// fighter beside that helper.
    static Brain* FindBrain(const GameObject& other);

    RefList<Brain> FindOtherBrains(const Brain* exception) const;

    /// The player's present fighter: after a revive, the copy.
    Brain* GetPlayerBrain() const;

    void OnCreate() override;
};

}  // namespace dustup
