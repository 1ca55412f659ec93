/*
 * Sends level starts, results and single actions to the analytics service. Totals are read from
 * the game and save data at the moment of the call, so an event carries whatever figures stand
 * then.
 */
#include "game/menus/services/analytics_event_manager.h"

#include "engine/platform/services/analytics.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"

namespace dustup {

void AnalyticsEventManager::StartEvent(std::string_view levelName) {
    const auto send = [&](std::string_view figure, int value) {
        Analytics::Get().SendProgression(ProgressionStatus::Start, levelName, figure, value);
    };
    GameData& gameData = *GameData::instance;
    // After 7 wins and 3 losses this sends 10, followed by 7 and 3 separately.
    send("Total Rounds", gameData.GetWonRounds() + gameData.GetLostRounds());
    send("Won Rounds", gameData.GetWonRounds());
    send("Lost Rounds", gameData.GetLostRounds());
    send("Total Score", SaveData::Instance().GetTotalScore());
}

void AnalyticsEventManager::CompleteEvent(std::string_view levelName, bool won) {
    Analytics& analytics = Analytics::Get();
    GameData& gameData = *GameData::instance;
    if (won) {
        analytics.SendProgression(ProgressionStatus::Complete, levelName, "Won", gameData.GetWonRounds());
        analytics.SendProgression(ProgressionStatus::Complete, levelName, "Level Score",
                                  gameData.playedLevelScore);
    } else {
        analytics.SendProgression(ProgressionStatus::Fail, levelName, "Lost", gameData.GetLostRounds());
        // A lost round reports a score of 0, whatever `playedLevelScore` holds.
        analytics.SendProgression(ProgressionStatus::Fail, levelName, "Level Score", 0);
    }
}

void AnalyticsEventManager::RoomEntered() { Analytics::Get().SendDesign("Entered Room"); }

void AnalyticsEventManager::ItemBought(std::string_view itemName) {
    Analytics::Get().SendDesign(fmt::format("Item Bought: {}", itemName));
}

void AnalyticsInitializer::OnCreate() {
    // The earlier copy goes before `instance` is overwritten, as no reference to it remains here
    // afterwards. `Initialize` then runs again for the new copy.
    if (instance) instance->Destroy();
    instance = this;
    Owner().KeepAcrossScenes();
    Analytics::Get().Initialize();
}

}  // namespace dustup
