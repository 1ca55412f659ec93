/*
 * Leads out of the room through its two buttons, and splits a coin prize in two: stored at once,
 * shown on the header when it lands.
 */
#include "game/economy/room/ui_room.h"

#include "engine/ui/controls/button.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/save_data.h"
#include "game/presentation/fly_ins/balance_counter.h"

namespace dustup {

void UIRoom::OnStart() {
    LoadMagazineButton->onClick.Subscribe(this, [] { LevelLoader::instance->LoadMagazineScene(); });
    BackButton->onClick.Subscribe(this, [] { LevelLoader::instance->LoadHomeScene(); });
    if (emptyRoomHint) emptyRoomHint->SetActive(SaveData::Instance().GetAllPurchasedRoomItems().empty());
}

void UIRoom::GrantCoins(int count) {
    SaveData::Instance().AddScoredCoins(count);
    currentCoins->TakeOff(count);
}

void UIRoom::ShowCoins(int count) {
    StopAllRoutines();
    // A second landing ends the wait for the first, so at most one routine follows the counter.
    StartRoutine(AddUpCoinsText(count));
}

Routine UIRoom::AddUpCoinsText(int count) {
    currentCoins->Land(count);
    while (currentCoins && currentCoins->IsCounting()) co_await NextFrame();
}

}  // namespace dustup
