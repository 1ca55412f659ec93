/*
 * After a lead-in, flies the granted coins or goin to the header and rolls the card's number down
 * to 0. The amount comes from the `GrantManager` on the same object, and the header leaves it out
 * from the call until the icons land.
 */
#include "game/presentation/fly_ins/grant_collection_vfx.h"

#include "engine/ui/text.h"
#include "game/economy/rewards/grant_manager.h"
#include "game/presentation/fly_ins/balance_counter.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {
namespace {

constexpr float kLeadIn = 1;

}  // namespace

void GrantCollectionVFX::OnStart() {
    coins.TakeIcons();
    goins.TakeIcons();
}

void GrantCollectionVFX::StartPlayGrantedCoinsCollectVfx() {
    const int amount = Require<GrantManager>().AmountOf(GrantManager::COIN_KEY);
    StartRoutine(ThenShow(Collect(coins, grantCoinText), headerCoinText, amount));
}

void GrantCollectionVFX::StartPlayGrantedGoinsCollectVfx() {
    const int amount = Require<GrantManager>().AmountOf(GrantManager::GOIN_KEY);
    StartRoutine(ThenShow(Collect(goins, grantGoinText), goinText, amount));
}

Routine GrantCollectionVFX::Collect(IconSet set, Ref<Text> grant) {
    co_await RealSeconds(kLeadIn);
    co_await Fly(std::move(set));
    // Started apart and not awaited: `ThenShow` lands the reward when this routine ends, so
    // waiting for the roll would hold the header back by a second.
    StartRoutine(RollCounter(grant, ShownNumber(*grant), 0));
}

}  // namespace dustup
