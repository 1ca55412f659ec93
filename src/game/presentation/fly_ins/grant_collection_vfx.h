#pragma once

#include "game/presentation/fly_ins/fly_in.h"

namespace dustup {

class BalanceCounter;
class Text;

/// The coins and goin of a full progress bar, from the level card to the header. Both are already credited.
class GrantCollectionVFX : public FlyIn {
public:
    IconSet coins;
    IconSet goins;
    Ref<BalanceCounter> headerCoinText;
    Ref<BalanceCounter> goinText;
    Ref<Text> grantCoinText;  ///< These two show the amounts.
    Ref<Text> grantGoinText;

    void OnStart() override;

    /// Each in the frame that pays the grant. The headers leave it out until it lands.
    void StartPlayGrantedCoinsCollectVfx();
    void StartPlayGrantedGoinsCollectVfx();

private:
    Routine Collect(IconSet set, Ref<Text> grant);
};

}  // namespace dustup
