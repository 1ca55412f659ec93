/*
 * Closes the panel in one of two ways, each handing control back to the hub.
 */
#include "game/core/results/congrat_panel.h"

#include "game/core/save/game_data.h"
#include "game/menus/dialogs/warning_container.h"
#include "game/menus/hub/panel_manager.h"
#include "game/menus/leaderboard/leader_board.h"

namespace dustup {

void CongratPanel::OKPressed() {
    WarningContainer::DeleteProgress();
    // Both permissions are cleared and the panel is hidden before `ContinueChain` picks the hub's
    // next step.
    GameData::instance->popupPermission = false;

    PanelManager& hub = *PanelManager::instance;
    hub.giftPermission = false;
    hub.leaderBoard->HideButtons();
    Owner().SetActive(false);
    hub.ContinueChain();
}

void CongratPanel::DismissPressed() {
    Owner().SetActive(false);
    PanelManager::instance->leaderBoard->NoThansButtonClicked();
}

}  // namespace dustup
