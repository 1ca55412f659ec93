#pragma once

#include "game/presentation/fly_ins/fly_in.h"

namespace dustup {

class BalanceCounter;

/// The goin of a video in the decoration store, which is credited before it flies. The counter counts up by
/// it as its icons arrive.
class GoinCollectionVfx : public FlyIn {
public:
    IconSet goins;
    Ref<BalanceCounter> goinText;

    void OnStart() override { goins.TakeIcons(); }
    void PlayGoinCollectVfx(int goin);

private:
    Ref<RunningRoutine> flight;
};

}  // namespace dustup
