/*
 * Drives a text from one number to another by elapsed real time, and reads back the number that a
 * text shows.
 */
#include "game/presentation/fly_ins/counter_roll.h"

#include "engine/base/parse.h"
#include "engine/ui/text.h"

namespace dustup {

Routine RollCounter(Ref<Text> counter, int from, int to) {
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): it is elapsed time, not a count.
    for (double t = 0; t < 1; t += Time::RealDelta()) {
        // From 100 to 0, at t = 0.255, the value 74.5 is shown as 75.
        counter->SetNumber(std::llround(std::ceil(from + (static_cast<double>(to) - from) * t)));
        co_await NextFrame();
    }
    counter->SetNumber(to);
}

int ShownNumber(const Text& counter) { return ParseInteger<int>(counter.String()).value_or(0); }

}  // namespace dustup
