#include "game/presentation/fly_ins/coin_goin_collection_vfx.h"

#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/economy/rewards/grant_panel_setup.h"
#include "game/presentation/fly_ins/balance_counter.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {

void CoinGoinCollectionVfx::OnStart() {
    coins.TakeIcons();
    goins.TakeIcons();
}

void CoinGoinCollectionVfx::HoldCoins(int amount) { coinTicket = coinCounter->TakeOff(amount); }
void CoinGoinCollectionVfx::HoldGoin(int amount) { goinTicket = goinCounter->TakeOff(amount); }

void CoinGoinCollectionVfx::PlayCoinCollectVfx() {
    Restart(coinFlight, CollectUp(coins, coinCounter, std::exchange(coinTicket, 0), prizeCoinText));
}
void CoinGoinCollectionVfx::PlayGoinCollectVfx() {
    Restart(goinFlight, CollectUp(goins, goinCounter, std::exchange(goinTicket, 0), prizeGoinText));
}

Routine CoinGoinCollectionVfx::CollectUp(IconSet set, Ref<BalanceCounter> counter, int ticket,
                                         Ref<Text> prize) {
    co_await ThenPay(Fly(std::move(set)), [counter, ticket] {
        if (counter) counter->Land(ticket);
    });

    // As long as the counter counts up.
    co_await RollCounter(prize, ShownNumber(*prize), 0);

    const auto& panel = Require<GrantPanelSetup>();
    (mysteryBox == MysteryBox::Golden ? panel.goldenOkButton : panel.regularOkButton)->SetActive(true);
}

void CoinGoinCollectionVfx::Update() {
    if (LevelLoader::instance->testButtons && Input::Get().KeyDown(Key::Space)) PlayGoinCollectVfx();
}

}  // namespace dustup
