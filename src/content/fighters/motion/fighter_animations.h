#pragma once

#include "engine/animation/animator_controller.h"

namespace dustup {

/// Layers: 0 the body, 1 the standing punch, 2 the hovering punch, 3 the arm that carries a body, 4 the one
/// that holds a prop. `CharacterAnimator` and `BodyLanguage` steer them.
AnimatorControllerPtr FighterAnimations();

/// Sits, or crawls while "Crawl" is set.
AnimatorControllerPtr HalfBodyAnimations();

}  // namespace dustup
