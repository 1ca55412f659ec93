#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/scene/component.h"

namespace dustup {

class BalanceCounter;

/// The icons of one flight: they burst out of `parent`, whose hidden children they are at rest, and fly to
/// the middle of `target`.
struct IconSet {
    Ref<GameObject> parent;
    Ref<GameObject> target;
    RefList<GameObject> icons{};

    /// Makes the list anew from the parent's children.
    void TakeIcons();
};

/// What every reward's flight into a counter has in common. The icons move in real time, but the waits
/// between the moves are game time, so nothing arrives while the game is frozen.
class FlyIn : public Component {
public:
    /// Each icon draws the seconds of its burst, and those of its flight, from this range.
    float minTimeToSpread = 0.3f;
    float maxTimeToSpread = 0.45f;
    Ease type = Ease::InOutQuad;

    void OnCreate() override;
    void OnDisable() override { PayDebts(); }

protected:
    /// Calls the icons back from wherever they are, and scatters them.
    void Burst(const IconSet& set);
    /// Waits out the burst, then flies the icons in, all in `seconds` if given. It ends as the last one
    /// lands.
    Routine Collect(IconSet set, std::optional<float> seconds = std::nullopt);
    Routine Fly(IconSet set);

    /// Stops the routine in `slot`, and starts another there.
    void Restart(Ref<RunningRoutine>& slot, Routine routine);

    /// Runs `flight`, then `credit`. The credit is paid exactly once whatever becomes of the flight: sooner,
    /// if this component is switched off or destroyed, if the game pauses or quits, or at `PayDebts`.
    Routine ThenPay(Routine flight, std::function<void()> credit);
    void PayDebts();

    /// For a reward that is in the balance already, so that a game killed in flight keeps it: runs `flight`,
    /// and `counter` leaves the reward out until then. It lands exactly once, as `ThenPay` pays.
    Routine ThenShow(Routine flight, Ref<BalanceCounter> counter, int amount);

private:
    Routine AwaitAndPay(Routine flight, int debt);
    void Pay(int debt);

    std::map<int, std::function<void()>> debts;
    int debtCount = 0;
};

}  // namespace dustup
