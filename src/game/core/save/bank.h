#pragma once

#include "engine/base/event.h"
#include "game/core/singleton.h"

namespace dustup {

/// The till of the shops: spends coins and goin, and announces the change. The shop's counter shows what is
/// left by itself. Whether the player can afford a thing is for the caller to check.
class Bank : public QuarnUtility::Singleton<Bank> {
public:
    int currentCoins = 0;
    int currentGoins = 0;

    Event<> GoldChangeEvent;
    Event<> GoinChangeEvent;

    void OnCreate() override;

    void ItemPurchased(int prize);
    void MagazineItemPurchased(int prize);

private:
    void ReadCoins();
    void ReadGoins();
};

}  // namespace dustup
