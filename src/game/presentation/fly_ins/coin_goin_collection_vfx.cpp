#include "game/presentation/fly_ins/coin_goin_collection_vfx.h"

#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/rewards/grant_panel_setup.h"
#include "game/economy/rewards/mistery_box.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {
namespace {

int Coins() { return SaveData::Instance().GetCurrentScoredCoins(); }
int Goin() { return GameData::instance->GetGoin(); }

}  // namespace

void CoinGoinCollectionVfx::OnStart() {
    coins.TakeIcons();
    goins.TakeIcons();
    coinText->SetNumber(Coins());
    goinText->SetNumber(Goin());
}

void CoinGoinCollectionVfx::PlayCoinCollectVfx() {
    Restart(coinFlight, CollectUp(coins, coinText, prizeCoinText, Coins));
}
void CoinGoinCollectionVfx::PlayGoinCollectVfx() {
    Restart(goinFlight, CollectUp(goins, goinText, prizeGoinText, Goin));
}

Routine CoinGoinCollectionVfx::CollectUp(IconSet set, Ref<Text> counter, Ref<Text> prize, int (*balance)()) {
    const int updateAmount = misteryBox->updateAmount;
    co_await Fly(set);

    StartRoutine(RollCounter(prize, ShownNumber(*prize), 0));
    co_await RollCounter(counter, balance() - updateAmount, balance());

    const auto& panel = Require<GrantPanelSetup>();
    (mysteryBox == MysteryBox::Golden ? panel.goldenOkButton : panel.regularOkButton)->SetActive(true);
}

void CoinGoinCollectionVfx::Update() {
    if (LevelLoader::instance->testButtons && Input::Get().KeyDown(Key::Space)) PlayGoinCollectVfx();
}

}  // namespace dustup
