#pragma once

#include <set>

#include "engine/scene/component.h"

namespace dustup {

class Text;

/// The counter of one of the player's balances, on its `Text`, which nothing else writes. Each frame it moves
/// from what it shows towards the balance less the rewards still in the air: up by a count-up, and down at
/// once, as a spend is shown. Whatever the balance does, it never moves away from it.
class BalanceCounter : public Component {
public:
    enum class Currency { Coins, Goin };
    /// A roll lasts a second of real time and rounds up on the way; a count goes up by 3 a frame. Either
    /// ends exact.
    enum class Pace { Roll, Count };

    Currency currency = Currency::Coins;
    Pace pace = Pace::Roll;

    void OnStart() override;
    void Update() override;

    /// A reward that is in the balance, or goes in within the same frame, and flies to the counter: until it
    /// lands, the counter leaves it out.
    void TakeOff(int amount);
    /// A reward of `amount` has landed: the counter counts up by it from now on. With none of that amount in
    /// the air, as after a spend, which lands them all, nothing changes.
    void Land(int amount);
    /// True while the counter counts up.
    bool IsCounting() const { return to > from; }

private:
    int Balance() const;
    /// What the counter heads for: the balance less the rewards still in the air.
    int Target() const;
    /// Sets out from what it shows towards `Target`, or shows it at once if that is lower.
    void Follow();
    void Show(int number);

    std::multiset<int> inAir;
    int balanceSeen = 0;   ///< The balance as it stood when last looked at.
    bool showing = false;  ///< From the start on.
    int shown = 0;
    int from = 0;  ///< The count-up under way, if `to` is above `from`.
    int to = 0;
    double elapsed = 0;  ///< Seconds of a roll, or frames of a count.
};

}  // namespace dustup
