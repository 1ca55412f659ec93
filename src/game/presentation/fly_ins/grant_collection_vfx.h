#pragma once

#include "game/presentation/fly_ins/fly_in.h"

namespace dustup {

class Text;

/// The coins and goin of a full progress bar, from the level card to the header. Both are already credited.
class GrantCollectionVFX : public FlyIn {
public:
    IconSet coins;
    IconSet goins;
    Ref<Text> headerCoinText;
    Ref<Text> goinText;
    Ref<Text> grantCoinText;  ///< These two show the amounts.
    Ref<Text> grantGoinText;

    void OnStart() override;

    void StartPlayGrantedCoinsCollectVfx() { StartRoutine(CollectCoins()); }
    void StartPlayGrantedGoinsCollectVfx() { StartRoutine(CollectGoins()); }

private:
    Routine CollectCoins();
    Routine CollectGoins();
    void MoveAmount(Text& grant, Text& counter, int balance);
};

}  // namespace dustup
