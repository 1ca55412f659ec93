/*
 * Scatters icons, flies them into a target and runs a credit when they land. `Burst` and `Collect`
 * move the icons, while `ThenPay` files the credit as a numbered debt beside the flight. Whichever
 * comes first, the flight's end or `PayDebts`, takes the debt out of the map and runs it.
 */
#include "game/presentation/fly_ins/fly_in.h"

#include "engine/base/random.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "game/presentation/fly_ins/balance_counter.h"

namespace dustup {
namespace {

// The radius of the disc over which an icon may scatter, in canvas units.
constexpr int kLeastSpread = 300;
constexpr int kSpreadLimit = 500;

Vec3 ScatteredPoint() {
    Random& random = EffectRandom();
    // The square root spreads the points evenly over the disc; without it they would crowd the
    // middle. With a radius of 400, a draw of 0.25 gives 200, so a quarter of the points fall
    // within half the radius.
    const float distance =
        std::sqrt(random.Value()) * static_cast<float>(random.Range(kLeastSpread, kSpreadLimit));
    return AngleAxis(random.Range(0.f, 360.f), kForward) * kRight * distance;
}

}  // namespace

void IconSet::TakeIcons() {
    icons.clear();
    if (!parent) return;
    for (GameObject* icon : parent->Children()) icons.push_back(icon);
}

void FlyIn::OnCreate() {
    // The flag is ignored: a resume settles the debts just as a pause does.
    Application::Get().PauseChanged.Subscribe(this, [this](bool /*paused*/) { PayDebts(); });
    Application::Get().Quitting.Subscribe(this, &FlyIn::PayDebts);
}

// --- The icons ---

void FlyIn::Burst(const IconSet& set) {
    for (GameObject* icon : set.icons) {
        CancelTweens(*icon);
        icon->SetParent(set.parent);
        icon->SetSiblingIndex(set.parent->ChildCount());
        icon->SetLocalTransform({});
        icon->Require<Image>().color = kWhite;
        icon->SetActive(true);

        const float seconds = EffectRandom().Range(minTimeToSpread, maxTimeToSpread);
        StartTween(*icon, seconds).LocalMoveTo(ScatteredPoint()).With(type).InRealTime();
    }
}

Routine FlyIn::Collect(IconSet set, std::optional<float> seconds) {
    // The longest burst that `Burst` can draw, so the wait covers the slowest icon.
    co_await Seconds(maxTimeToSpread);

    float longest = seconds.value_or(0);
    for (GameObject* icon : set.icons) {
        // The rules wait for the longest flight, so its length is theirs to draw.
        const float flight = seconds ? *seconds : GameRandom().Range(minTimeToSpread, maxTimeToSpread);
        longest = std::max(longest, flight);

        CancelTweens(*icon);
        // Under the target, the local zero of the next line is the target's own origin.
        icon->SetParent(set.target);
        StartTween(*icon, flight).LocalMoveTo(kZero).With(type).InRealTime().OnComplete([icon] {
            icon->SetActive(false);
        });
    }
    co_await Seconds(longest);
}

Routine FlyIn::Fly(IconSet set) {
    Burst(set);
    co_await Collect(set);
}

// Stopping a flight does not pay what it owes: the debt stays in the map. `GoinCollectionVfx` and
// `UICollectionVFX` therefore call `PayDebts` before they replace a flight.
void FlyIn::Restart(Ref<RunningRoutine>& slot, Routine routine) {
    if (slot) slot->Stop();
    slot = StartRoutine(std::move(routine));
}

// --- Credits ---

/// Not itself a coroutine, so that the debt stands even if the routine never gets to start.
Routine FlyIn::ThenPay(Routine flight, std::function<void()> credit) {
    debts[++debtCount] = std::move(credit);
    // A component that is not live pays at once. If the flight still runs to its end, `Pay` finds
    // the debt gone and does nothing.
    if (!IsLive()) PayDebts();
    return AwaitAndPay(std::move(flight), debtCount);
}

Routine FlyIn::AwaitAndPay(Routine flight, int debt) {
    co_await std::move(flight);
    Pay(debt);
}

void FlyIn::Pay(int debt) {
    // The entry leaves the map before the credit runs, so a credit that itself leads to `PayDebts`
    // cannot be paid twice.
    const auto owed = debts.extract(debt);
    if (owed && owed.mapped()) owed.mapped()();
}

void FlyIn::PayDebts() {
    while (!debts.empty()) Pay(debts.begin()->first);
}

// --- Rewards that are credited already ---

Routine FlyIn::ThenShow(Routine flight, Ref<BalanceCounter> counter, int amount) {
    if (counter) counter->TakeOff(amount);
    return ThenPay(std::move(flight), [counter, amount] {
        if (counter) counter->Land(amount);
    });
}

}  // namespace dustup
