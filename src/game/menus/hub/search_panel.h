#pragma once

#include "game/core/flow/panel_loader.h"

namespace dustup {

/// Picks the next match from the leaderboard scene, by the same rule as everywhere else.
class SearchPanel : public Component {
public:
    static constexpr const auto& levelNames = kMapNames;

    /// Starts loading the next map, behind the wipe if `withWipe`; otherwise a later wipe activates it.
    void FindEligibileScene(bool withWipe) {
        isTest = withWipe;
        StartMatch();
    }

    void StartMatch() const { PanelLoader::instance->FindEligibileScene(isTest); }

private:
    bool isTest = false;
};

}  // namespace dustup
