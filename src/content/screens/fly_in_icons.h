#pragma once

#include "content/screens/kit/basics.h"
#include "game/presentation/fly_ins/balance_counter.h"

namespace dustup {

/// The `parent` of a fly-in's `IconSet`: a point in the middle of `source` that holds hidden copies of an
/// icon.
GameObject& AddFlyInIcons(kit::Under source, std::string_view icon);

/// The `target` for a counter made by `kit::AddCounter`: its icon.
inline GameObject& IconOfCounter(const Component& counter) { return counter.Owner().Parent()->Child(0); }

/// Makes a counter made by `kit::AddCounter` show one of the player's balances.
inline BalanceCounter& ShowBalance(Text& counter, BalanceCounter::Currency currency,
                                   BalanceCounter::Pace pace = BalanceCounter::Pace::Roll) {
    auto& balance = counter.Owner().Add<BalanceCounter>();
    balance.currency = currency;
    balance.pace = pace;
    return balance;
}

}  // namespace dustup
