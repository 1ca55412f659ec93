#pragma once

#include <string_view>

#include "game/core/flow/maps.h"
#include "game/core/persistent_manager.h"

namespace dustup {

/// Decides which map is played next: a newly unlocked one if there is one, else that of the replay cycle.
class PanelLoader : public PersistentManager<PanelLoader> {
public:
    /// The key of the map that was chosen last.
    static constexpr std::string_view PREVIOUS_LEVEL = "previousLevelIndex";
    static constexpr const auto& levelNames = kMapNames;

    int randomPreview = 0;  ///< The chosen map.

    /// Chooses and starts loading, behind the wipe if `isTest`; otherwise a later wipe activates the map.
    void FindEligibileScene(bool isTest);
    void LoadNextMap(int unlockedMaps, bool withWipe);
};

}  // namespace dustup
