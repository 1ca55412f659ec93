/*
 * Decides whether a new game plus is on offer, and on consent wipes the climb's saved values and
 * records that the offer was taken. The home screen is then refreshed and the warning closed.
 */
#include "game/menus/dialogs/warning_container.h"

#include "engine/platform/prefs.h"
#include "game/core/save/game_data.h"
#include "game/menus/home/ui_start_menu.h"

namespace dustup {
namespace {

constexpr std::string_view kProgressKeys[] = {
    "UNLOCK_STAGE", "PLAYER_RANK",    "PLAYER_REAL_RANK",        "WON_ROUNDS",
    "LOST_ROUNDS",  "PREVIOUS_SCORE", "PREVIOUS_PROGRESS_SCORE", "TOTAL_PROGRESS_SCORE",
    "TOTAL_SCORE",  "VIRTUAL_LEVEL",  "PROGRESS_START_VALUE",    "Key"};

}  // namespace

bool WarningContainer::IsNewGameOnOffer() {
    // Taking the offer sets the second flag to 1, so a finished game doesn't offer it again.
    return Prefs::Get().GetInt(GameData::kGameFinishedKey) == 1 &&
           Prefs::Get().GetInt(GameData::kNewGamePlusTakenKey) != 1;
}

void WarningContainer::DeleteProgress() {
    for (const std::string_view key : kProgressKeys) Prefs::Get().DeleteKey(key);
    Prefs::Get().SetInt(GameData::kNewGamePlusKey, 1);
    Prefs::Get().SetInt(GameData::kNewGamePlusTakenKey, 1);
}

void WarningContainer::OKClicked() {
    // Deletion comes first because ResetNGState reads the progress again to show it.
    DeleteProgress();
    if (auto* home = UIStartMenu::Existing()) home->ResetNGState();
    HideMessage();
}

void NewGamePlus::NewGamePlusPressed() {
    if (auto* warning = FindInScene<WarningContainer>()) warning->ShowMessage();
}

}  // namespace dustup
