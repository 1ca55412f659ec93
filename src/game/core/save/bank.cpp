/*
 * A purchase takes the price off the stored balance, reads that balance back into the public field
 * and raises its event last, so that listeners already find the new amount there.
 * GameData::instance must exist before creation.
 */
#include "game/core/save/bank.h"

#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"

namespace dustup {

void Bank::OnCreate() {
    Singleton::OnCreate();
    ReadCoins();
    ReadGoins();
}

void Bank::ItemPurchased(int prize) {
    SaveData::Instance().AddScoredCoins(-prize);
    ReadCoins();
    GoldChangeEvent.Raise();
}

void Bank::MagazineItemPurchased(int prize) {
    GameData::instance->UpdateGoin(-prize);
    ReadGoins();
    GoinChangeEvent.Raise();
}

void Bank::ReadCoins() { currentCoins = SaveData::Instance().GetCurrentScoredCoins(); }

void Bank::ReadGoins() { currentGoins = GameData::instance->GetGoin(); }

}  // namespace dustup
