/*
 * Shows the hint to newcomers and hides it at the first finger down. It listens only while
 * enabled, so a hidden hint gets no touches.
 */
#include "game/menus/home/ui_tutorial.h"

#include "engine/ui/ui.h"
#include "game/core/save/game_data.h"
#include "game/menus/home/ui_start_menu.h"

namespace dustup {
namespace {

constexpr int kLossesWithHints = 3;

}  // namespace

bool UITutorial::IsNewcomer() {
    GameData& data = *GameData::instance;
    // No upgrade, no win and at most 2 losses: the third loss ends the hints, as does a first win.
    return UIStartMenu::CheckIfFirstTime() && data.GetWonRounds() == 0 &&
           data.GetLostRounds() < kLossesWithHints;
}

void UITutorial::OnStart() { Owner().SetActive(IsNewcomer()); }

void UITutorial::OnEnable() { Ui::Get().anyFingerDown.Subscribe(this, &UITutorial::DisableTutorial); }

void UITutorial::OnDisable() { Ui::Get().anyFingerDown.Unsubscribe(this); }

void UITutorial::DisableTutorial(const Finger& /*finger*/) { Owner().SetActive(false); }

}  // namespace dustup
