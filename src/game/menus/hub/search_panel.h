#pragma once

#include "game/core/flow/panel_loader.h"
#include "game/core/save/game_data.h"

namespace dustup {

/// Picks the next match from the leaderboard scene, by the same rule as everywhere else.
class SearchPanel : public Component {
public:
    static constexpr const auto& levelNames = kMapNames;

    /// Starts loading the next map, behind the wipe if `withWipe`; otherwise a later wipe activates it.
    void FindEligibileScene(bool withWipe) {
        isTest = withWipe;
        Init();
        StartMatch();
    }

    void Init() { playerStage = GameData::instance->GetPlayerStage(); }
    void StartMatch() const { PanelLoader::instance->LoadNextMap(playerStage, isTest); }

private:
    int playerStage = 0;
    bool isTest = false;
};

}  // namespace dustup
