#include "game/presentation/fly_ins/goin_collection_vfx.h"

#include "engine/ui/text.h"
#include "game/core/save/bank.h"
#include "game/core/save/game_data.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {

void GoinCollectionVfx::PlayGoinCollectVfx() {
    PayDebts();
    Restart(flight, ThenPay(Fly(goins), [this] { Credit(); }));
}

void GoinCollectionVfx::Credit() {
    GameData::instance->UpdateGoin(kReward);
    Bank::Instance().GoinChangeEvent.Raise();
    StartRoutine(RollUp());
}

Routine GoinCollectionVfx::RollUp() {
    const int goin = GameData::instance->GetGoin();
    co_await RollCounter(goinText, goin - kReward, goin);
    goinText->SetNumber(GameData::instance->GetGoin());  // Some may have been spent meanwhile.
}

}  // namespace dustup
