#pragma once

#include "game/presentation/fly_ins/fly_in.h"

namespace dustup {

class Text;

/// Pays the goin for a video in the decoration store, as its icons arrive.
class GoinCollectionVfx : public FlyIn {
public:
    static constexpr int kReward = 100;

    IconSet goins;
    Ref<Text> goinText;

    void OnStart() override { goins.TakeIcons(); }
    void PlayGoinCollectVfx();

private:
    void Credit();
    Routine RollUp();

    Ref<RunningRoutine> flight;
};

}  // namespace dustup
