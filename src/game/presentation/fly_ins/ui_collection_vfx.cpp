#include "game/presentation/fly_ins/ui_collection_vfx.h"

#include "engine/ui/text.h"
#include "game/core/save/save_data.h"
#include "game/presentation/fly_ins/counter_roll.h"

namespace dustup {
namespace {

constexpr float kVideoLeadIn = 1.2f;

int Coins() { return SaveData::Instance().GetCurrentScoredCoins(); }

}  // namespace

void UICollectionVFX::OnStart() {
    IconSet set{vfxImageParent, TargetRect};
    set.TakeIcons();
    VfxImages = set.icons;
    if (headerCoinText) headerCoinText->SetNumber(Coins());
}

void UICollectionVFX::GiftInit(int prize) {
    IconSet set{vfxImageParent, TargetRect};
    set.TakeIcons();
    Text* counter = TargetRect->GetInChildren<Text>();
    StartRoutine(ThenShow(Fly(std::move(set)), counter ? counter : headerCoinText.Pointer(), prize, Coins));
}

void UICollectionVFX::StartCollectingTriple3(bool isTripleX, int coins) {
    PayDebts();
    Routine flight = ThenShow(PlayTriple3CollectVfx(), headerCoinText, coins, Coins);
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
    StartRoutine(Fly({vfxImageParent, TargetRect, VfxImages}));
    co_await Seconds(maxTimeToSpread);
    onTakeOff();
    RollHeader();
}

void UICollectionVFX::RollHeader() {
    StartRoutine(RollToBalance(headerCoinText, ShownNumber(*headerCoinText)));
}

Routine UICollectionVFX::RollToBalance(Ref<Text> counter, int from) {
    co_await RollCounter(counter, from, Shown(Coins()));
    counter->SetNumber(Shown(Coins()));
}

}  // namespace dustup
