#include "game/presentation/fly_ins/grant_collection_vfx.h"

#include "engine/ui/text.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {
namespace {

constexpr float kLeadIn = 1;

}  // namespace

void GrantCollectionVFX::OnStart() {
    coins.TakeIcons();
    goins.TakeIcons();
    goinText->SetNumber(GameData::instance->GetGoin());
}

Routine GrantCollectionVFX::CollectCoins() {
    co_await RealSeconds(kLeadIn);
    co_await Fly(coins);
    MoveAmount(*grantCoinText, *headerCoinText, SaveData::Instance().GetCurrentScoredCoins());
}

Routine GrantCollectionVFX::CollectGoins() {
    co_await RealSeconds(kLeadIn);
    co_await Fly(goins);
    MoveAmount(*grantGoinText, *goinText, GameData::instance->GetGoin());
}

void GrantCollectionVFX::MoveAmount(Text& grant, Text& counter, int balance) {
    const int amount = ShownNumber(grant);
    StartRoutine(RollCounter(grant, amount, 0));
    StartRoutine(RollCounter(counter, balance - amount, balance));
}

}  // namespace dustup
