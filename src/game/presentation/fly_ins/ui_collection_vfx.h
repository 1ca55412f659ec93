#pragma once

#include "engine/base/event.h"
#include "game/presentation/fly_ins/fly_in.h"

namespace dustup {

class BalanceCounter;

/// The coins of a gift box, of a video, and of the result panel.
class UICollectionVFX : public FlyIn {
public:
    Ref<GameObject> vfxImageParent;
    Ref<GameObject> TargetRect;
    Ref<GameObject> tripleXVfxParent;  ///< A video's coins are the same icons, flown from here
    Ref<GameObject> tripleXTarget;     ///< to here.
    Ref<BalanceCounter> headerCoinText;

    /// The triple coins, which were credited before they flew, have arrived, or their flight was cut short.
    Event<> TripleCoinsArrived;

    void OnStart() override;

    void SetVfxParent(GameObject& newParent) { vfxImageParent = newParent; }

    /// Flies the children that `vfxImageParent` has now, and the header counts up by `prize` as they arrive.
    /// The prize is already in the player's coins: the flight only shows it. Gifts may overlap.
    void GiftInit(int prize);

    /// Flies a video's coins, which are in the player's coins already, into the header, which counts up by
    /// them as they arrive. For the triple-coins video, or else for the shop's.
    void StartCollectingTriple3(bool isTripleX, int coins);

    /// Only a burst.
    void PlayUICollectVfx(int prize);

    /// Flies coins that the header shows already into it. `onTakeOff` is called as they leave.
    void PlayEarnedCoinsVfx(std::function<void()> onTakeOff);

private:
    Routine PlayTriple3CollectVfx();
    Routine CollectEarnedCoins(std::function<void()> onTakeOff);

    RefList<GameObject> VfxImages;
    Ref<RunningRoutine> tripleFlight;
};

}  // namespace dustup
