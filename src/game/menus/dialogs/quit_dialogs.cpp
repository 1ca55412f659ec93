/*
 * Freezes the game while a quit question is open and releases it on closing, with the dialog
 * itself as the key for both calls. The slide runs in real time, so it still moves while the game
 * is frozen.
 */
#include "game/menus/dialogs/quit_dialogs.h"

#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/core/round/game_speed.h"
#include "game/menus/home/ui_tutorial.h"

namespace dustup {
namespace {

void SetTutorialOrder(int order) {
    GameObject* tutorial = World::Get().FindObject(UITutorial::kCanvasName);
    if (tutorial) tutorial->Require<Canvas>().sortingOrder = order;
}

}  // namespace

void QuitDialog::OnStart() { messageText->SetText(message); }

void QuitDialog::ShowMessage() {
    GameSpeed::Instance().Freeze(*this);
    SlidingDialog::ShowMessage();
}

void QuitDialog::HideMessage() {
    GameSpeed::Instance().Unfreeze(*this);
    SlidingDialog::HideMessage();
}

void QuitDialog::OKClicked() { Application::Get().Quit(); }

void ExitMessageContainer::ShowMessage() {
    // The hint's canvas drops from order 100 to 0 while the question is open, and HideMessage puts
    // it back.
    SetTutorialOrder(0);
    QuitDialog::ShowMessage();
}

void ExitMessageContainer::HideMessage() {
    SetTutorialOrder(UITutorial::kCanvasOrder);
    QuitDialog::HideMessage();
}

}  // namespace dustup
