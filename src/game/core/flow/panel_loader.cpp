/*
 * Picks a map from the player's progress, records the choice for saving and analytics, and passes
 * it to the level loader.
 */
#include "game/core/flow/panel_loader.h"

#include "engine/platform/prefs.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/menus/services/analytics_event_manager.h"

namespace dustup {

void PanelLoader::FindEligibileScene(bool isTest) {
    LoadNextMap(GameData::instance->GetPlayerStage(), isTest);
}

void PanelLoader::LoadNextMap(int unlockedMaps, bool withWipe) {
    GameData& gameData = *GameData::instance;
    const int playerStage = ClampToMaps(unlockedMaps);
    // State 1 picks the highest unlocked map. Otherwise the virtual level is held within the
    // unlocked ones: with stage 5, level 9 gives 5 and level 0 gives 1.
    randomPreview = gameData.GetUnlockLevelState() == 1
                        ? playerStage
                        : std::clamp(SaveData::Instance().GetVirtualLevel(), 1, playerStage);

    Prefs::Get().SetInt(PREVIOUS_LEVEL, randomPreview);
    gameData.levelName = MapName(randomPreview);
    AnalyticsEventManager::instance->StartEvent(gameData.levelName);

    // Must come before LoadLevel, which reads the index.
    LevelLoader::instance->SetIndex(randomPreview);
    LevelLoader::instance->LoadLevel(withWipe);
}

}  // namespace dustup
