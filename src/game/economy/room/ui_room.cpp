#include "game/economy/room/ui_room.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {

void UIRoom::OnStart() {
    LoadMagazineButton->onClick.Subscribe(this, [] { LevelLoader::instance->LoadMagazineScene(); });
    BackButton->onClick.Subscribe(this, [] { LevelLoader::instance->LoadHomeScene(); });
    currentCoinsCount = SaveData::Instance().GetCurrentScoredCoins();
    currentCoins->SetNumber(currentCoinsCount);
    currentGoins->SetNumber(GameData::instance->GetGoin());
    if (emptyRoomHint) emptyRoomHint->SetActive(SaveData::Instance().GetAllPurchasedRoomItems().empty());
}

void UIRoom::GrantCoins(int count) { SaveData::Instance().AddScoredCoins(count); }

void UIRoom::ShowCoins(int count) {
    StopAllRoutines();
    StartRoutine(AddUpCoinsText(count));
    currentCoinsCount += count;
}

Routine UIRoom::AddUpCoinsText(int count) { return CountUp(currentCoins, currentCoinsCount, count); }

}  // namespace dustup
