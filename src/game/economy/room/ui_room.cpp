#include "game/economy/room/ui_room.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"

namespace dustup {
namespace {

constexpr int kCoinsAFrame = 3;

}  // namespace

void UIRoom::OnStart() {
    LoadMagazineButton->onClick.Subscribe(this, [] { LevelLoader::instance->LoadMagazineScene(); });
    BackButton->onClick.Subscribe(this, [] { LevelLoader::instance->LoadHomeScene(); });
    currentCoinsCount = SaveData::Instance().GetCurrentScoredCoins();
    currentCoins->SetNumber(currentCoinsCount);
    currentGoins->SetNumber(GameData::instance->GetGoin());
}

void UIRoom::GrantCoins(int count) {
    StopAllRoutines();
    StartRoutine(AddUpCoinsText(count));
    SaveData::Instance().AddScoredCoins(count);
    currentCoinsCount = SaveData::Instance().GetCurrentScoredCoins();
}

Routine UIRoom::AddUpCoinsText(int count) {
    const long long before = currentCoinsCount;
    for (int added = 0; added < count; added += kCoinsAFrame) {
        currentCoins->SetNumber(before + added);
        co_await NextFrame();
    }
    currentCoins->SetNumber(before + count);
}

}  // namespace dustup
