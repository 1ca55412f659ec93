/*
 * Flies a mystery box's coins or goin to their counter, rolls the prize text down to 0 while the
 * counter rises, then shows the OK button that fits the box. `HoldCoins` or `HoldGoin` has to run
 * before the matching play, since it records the amount that the flight lands.
 */
#include "game/presentation/fly_ins/coin_goin_collection_vfx.h"

#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "game/core/flow/level_loader.h"
#include "game/economy/rewards/grant_panel_setup.h"
#include "game/economy/rewards/mistery_box.h"
#include "game/presentation/fly_ins/balance_counter.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {

void CoinGoinCollectionVfx::OnStart() {
    coins.TakeIcons();
    goins.TakeIcons();
}

void CoinGoinCollectionVfx::HoldCoins() { coinText->TakeOff(coinsHeld = misteryBox->updateAmount); }
void CoinGoinCollectionVfx::HoldGoin() { goinText->TakeOff(goinHeld = misteryBox->updateAmount); }

void CoinGoinCollectionVfx::PlayCoinCollectVfx() {
    // The exchange uses the held amount up. A second play without a new hold lands 0, and the
    // counter ignores an amount that it does not have in the air.
    Restart(coinFlight, CollectUp(coins, coinText, std::exchange(coinsHeld, 0), prizeCoinText));
}
void CoinGoinCollectionVfx::PlayGoinCollectVfx() {
    Restart(goinFlight, CollectUp(goins, goinText, std::exchange(goinHeld, 0), prizeGoinText));
}

Routine CoinGoinCollectionVfx::CollectUp(IconSet set, Ref<BalanceCounter> counter, int held,
                                         Ref<Text> prize) {
    co_await ThenPay(Fly(std::move(set)), [counter, held] {
        if (counter) counter->Land(held);
    });

    // As long as the counter counts up.
    co_await RollCounter(prize, ShownNumber(*prize), 0);

    // Reached only when the roll has ended, so the button cannot appear while the prize is still
    // counting down.
    const auto& panel = Require<GrantPanelSetup>();
    (mysteryBox == MysteryBox::Golden ? panel.goldenOkButton : panel.regularOkButton)->SetActive(true);
}

void CoinGoinCollectionVfx::Update() {
    if (LevelLoader::instance->testButtons && Input::Get().KeyDown(Key::Space)) PlayGoinCollectVfx();
}

}  // namespace dustup
