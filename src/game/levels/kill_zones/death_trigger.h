#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Marks a volume on the `Death` layer as water, for the missions that ask for a dunking.
class DeathTrigger : public Component {};

}  // namespace dustup
