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

int UIRoom::GrantCoins(int count) {
    SaveData::Instance().AddScoredCoins(count);
    return currentCoins->TakeOff(count);
}

void UIRoom::ShowCoins(int ticket) { currentCoins->Land(ticket); }

}  // namespace dustup
