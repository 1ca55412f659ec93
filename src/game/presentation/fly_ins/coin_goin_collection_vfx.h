#pragma once

#include "game/presentation/fly_ins/fly_in.h"

namespace dustup {

class BalanceCounter;
class Text;

/// A mystery box's coins or goin, which the box has already credited. When the counter has caught up, the OK
/// button appears. It stands on the `GrantPanelSetup`'s object.
class CoinGoinCollectionVfx : public FlyIn {
public:
    enum class MysteryBox { Regular, Golden };

    IconSet coins;
    IconSet goins;
    Ref<BalanceCounter> coinCounter;
    Ref<BalanceCounter> goinCounter;
    Ref<Text> prizeCoinText;
    Ref<Text> prizeGoinText;
    MysteryBox mysteryBox = MysteryBox::Regular;

    void OnStart() override;

    /// In the frame that the box credits its prize: the counter leaves it out until its play lands it.
    void HoldCoins(int amount);
    void HoldGoin(int amount);

    void PlayCoinCollectVfx();
    void PlayGoinCollectVfx();

    /// The space key plays the goin's flight, for developers.
    void Update() override;

private:
    Routine CollectUp(IconSet set, Ref<BalanceCounter> counter, int ticket, Ref<Text> prize);

    Ref<RunningRoutine> coinFlight;
    Ref<RunningRoutine> goinFlight;
    int coinTicket = 0;
    int goinTicket = 0;
};

}  // namespace dustup
