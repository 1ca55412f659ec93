#pragma once

#include "game/presentation/fly_ins/fly_in.h"

namespace dustup {

class BalanceCounter;
class MisteryBox;
class Text;

/// A mystery box's coins or goin, which the box has already credited. When the counter has caught up, the OK
/// button appears. It stands on the `GrantPanelSetup`'s object.
class CoinGoinCollectionVfx : public FlyIn {
public:
    enum class MysteryBox { Regular, Golden };

    IconSet coins;
    IconSet goins;
    Ref<BalanceCounter> coinText;
    Ref<BalanceCounter> goinText;
    Ref<Text> prizeCoinText;
    Ref<Text> prizeGoinText;
    MysteryBox mysteryBox = MysteryBox::Regular;
    Ref<MisteryBox> misteryBox;  ///< Whose `updateAmount` is the prize.

    void OnStart() override;

    /// In the frame that the box credits its prize: the counter leaves it out until its play lands it.
    void HoldCoins();
    void HoldGoin();

    void PlayCoinCollectVfx();
    void PlayGoinCollectVfx();

    /// The space key plays the goin's flight, for developers.
    void Update() override;

private:
    Routine CollectUp(IconSet set, Ref<BalanceCounter> counter, int held, Ref<Text> prize);

    Ref<RunningRoutine> coinFlight;
    Ref<RunningRoutine> goinFlight;
    int coinsHeld = 0;
    int goinHeld = 0;
};

}  // namespace dustup
