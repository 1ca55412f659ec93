/*
 * Flies the coins of gifts, videos and the result panel. Each gift lists its icons anew and runs
 * on its own, while the video and earned-coins flights share one slot and the icons listed at the
 * start.
 */
#include "game/presentation/fly_ins/ui_collection_vfx.h"

#include "game/presentation/fly_ins/balance_counter.h"

namespace dustup {
namespace {

constexpr float kVideoLeadIn = 1.2f;

}  // namespace

void UICollectionVFX::OnStart() {
    IconSet set{vfxImageParent, TargetRect};
    set.TakeIcons();
    VfxImages = set.icons;
}

void UICollectionVFX::GiftInit(int prize) {
    IconSet set{vfxImageParent, TargetRect};
    set.TakeIcons();
    StartRoutine(ThenShow(Fly(std::move(set)), headerCoinText, prize));
}

void UICollectionVFX::StartCollectingTriple3(bool isTripleX, int coins) {
    // This has to come before `ThenShow`, or it would pay the new flight's debt as well.
    PayDebts();
    Routine flight = ThenShow(PlayTriple3CollectVfx(), headerCoinText, coins);
    // Wrapped around the flight that lands the coins, so the event follows the landing. `PayDebts`
    // keeps that order too, since the landing has the lower number.
    if (isTripleX) flight = ThenPay(std::move(flight), [this] { TripleCoinsArrived.Raise(); });
    Restart(tripleFlight, std::move(flight));
}

Routine UICollectionVFX::PlayTriple3CollectVfx() {
    co_await Seconds(kVideoLeadIn);
    co_await Fly({tripleXVfxParent, tripleXTarget, VfxImages});
}

void UICollectionVFX::PlayUICollectVfx(int /*prize*/) {
    Burst({Owner().name == "WinPanel" ? &Owner() : vfxImageParent.Pointer(), TargetRect, VfxImages});
}

void UICollectionVFX::PlayEarnedCoinsVfx(std::function<void()> onTakeOff) {
    PayDebts();
    Restart(tripleFlight, CollectEarnedCoins(std::move(onTakeOff)));
}

Routine UICollectionVFX::CollectEarnedCoins(std::function<void()> onTakeOff) {
    // Runs apart, so that this routine waits out only the burst. `Collect` waits equally long
    // before it sends the icons in, which is when `onTakeOff` is due.
    StartRoutine(Fly({vfxImageParent, TargetRect, VfxImages}));
    co_await Seconds(maxTimeToSpread);
    onTakeOff();
}

}  // namespace dustup
