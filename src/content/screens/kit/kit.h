#pragma once

// The whole kit, for a screen's description.

#include "content/screens/kit/basics.h"     // IWYU pragma: export
#include "content/screens/kit/buttons.h"    // IWYU pragma: export
#include "content/screens/kit/motion.h"     // IWYU pragma: export
#include "content/screens/kit/ornaments.h"  // IWYU pragma: export
