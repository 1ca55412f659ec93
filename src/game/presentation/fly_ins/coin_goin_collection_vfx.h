#pragma once

#include "game/presentation/fly_ins/fly_in.h"

namespace dustup {

class MisteryBox;
class Text;

/// A mystery box's coins or goin, which the box has already credited. When the counter has caught up, the OK
/// button appears. It stands on the `GrantPanelSetup`'s object.
class CoinGoinCollectionVfx : public FlyIn {
public:
    enum class MysteryBox { Regular, Golden };

    IconSet coins;
    IconSet goins;
    Ref<Text> coinText;
    Ref<Text> goinText;
    Ref<Text> prizeCoinText;
    Ref<Text> prizeGoinText;
    Ref<MisteryBox> misteryBox;
    MysteryBox mysteryBox = MysteryBox::Regular;

    void OnStart() override;

    void PlayCoinCollectVfx();
    void PlayGoinCollectVfx();

    /// The space key plays the goin's flight, for developers.
    void Update() override;

private:
    Routine CollectUp(IconSet set, Ref<Text> counter, Ref<Text> prize, int (*balance)());

    Ref<RunningRoutine> coinFlight;
    Ref<RunningRoutine> goinFlight;
};

}  // namespace dustup
