#include "game/presentation/fly_ins/balance_counter.h"

#include <cmath>

#include "engine/ui/text.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"

namespace dustup {
namespace {

constexpr int kCountStep = 3;

}  // namespace

void BalanceCounter::OnStart() {
    showing = true;
    balanceSeen = Balance();
    from = to = Target();
    Show(to);
}

void BalanceCounter::Update() {
    if (to > from) elapsed += pace == Pace::Roll ? static_cast<double>(Time::RealDelta()) : 1;
    Follow();
}

void BalanceCounter::TakeOff(int amount) { inAir.insert(amount); }

void BalanceCounter::Land(int amount) {
    const auto reward = inAir.find(amount);
    if (reward == inAir.end()) return;
    inAir.erase(reward);
    // Now, rather than at the next update, so that the count-up starts in the frame of the landing.
    if (showing) Follow();
}

int BalanceCounter::Target() const {
    int target = Balance();
    for (const int amount : inAir) target -= amount;
    return target;
}

int BalanceCounter::Balance() const {
    return currency == Currency::Coins ? SaveData::Instance().GetCurrentScoredCoins()
                                       : GameData::instance->GetGoin();
}

void BalanceCounter::Follow() {
    const int balance = Balance();
    // A spend takes from the whole balance, and is shown so: whatever was in the air has landed with it.
    if (balance < std::exchange(balanceSeen, balance)) inAir.clear();

    const int target = Target();
    if (target != to) {
        if (target <= shown) {
            from = to = target;
            return Show(target);
        }
        from = shown;
        to = target;
        elapsed = 0;
    }
    if (to <= from) return Show(to);

    const double part = pace == Pace::Roll ? elapsed : elapsed * kCountStep / (to - from);
    if (part >= 1) {
        from = to;
        return Show(to);
    }
    const double way = pace == Pace::Roll ? std::ceil(from + (static_cast<double>(to) - from) * part)
                                          : from + elapsed * kCountStep;
    Show(static_cast<int>(way));
}

void BalanceCounter::Show(int number) {
    shown = number;
    Require<Text>().SetNumber(number);
}

}  // namespace dustup
