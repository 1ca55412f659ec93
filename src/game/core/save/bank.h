#pragma once

#include "engine/base/event.h"
#include "game/core/singleton.h"

namespace dustup {

class Text;

/// The till of the shops: spends coins and goin, shows what is left and announces the change. Whether the
/// player can afford a thing is for the caller to check.
class Bank : public QuarnUtility::Singleton<Bank> {
public:
    Ref<Text> playerCurrentCoinsText;  ///< Either may be absent.
    Ref<Text> playerCurrentGoinsText;

    int currentCoins = 0;
    int currentGoins = 0;

    Event<> GoldChangeEvent;
    Event<> GoinChangeEvent;

    void OnCreate() override;

    void ItemPurchased(int prize);
    void MagazineItemPurchased(int prize);

private:
    void ShowCoins();
    void ShowGoins();
};

}  // namespace dustup
