#pragma once

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace dustup {

class Text;

/// Rolls a counter from one number to another in a second of real time. It rounds up on the way, and ends
/// exact.
Routine RollCounter(Ref<Text> counter, int from, int to);

/// The number that a counter shows; 0 if it shows anything else.
int ShownNumber(const Text& counter);

}  // namespace dustup
