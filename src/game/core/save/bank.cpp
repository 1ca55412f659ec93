#include "game/core/save/bank.h"

#include "engine/ui/text.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"

namespace dustup {

void Bank::OnCreate() {
    Singleton::OnCreate();
    ShowCoins();
    ShowGoins();
}

void Bank::ItemPurchased(int prize) {
    SaveData::Instance().AddScoredCoins(-prize);
    ShowCoins();
    GoldChangeEvent.Raise();
}

void Bank::MagazineItemPurchased(int prize) {
    GameData::instance->UpdateGoin(-prize);
    ShowGoins();
    GoinChangeEvent.Raise();
}

void Bank::ShowCoins() {
    currentCoins = SaveData::Instance().GetCurrentScoredCoins();
    if (playerCurrentCoinsText) playerCurrentCoinsText->SetNumber(currentCoins);
}

void Bank::ShowGoins() {
    currentGoins = GameData::instance->GetGoin();
    if (playerCurrentGoinsText) playerCurrentGoinsText->SetNumber(currentGoins);
}

}  // namespace dustup
