#pragma once

#include "engine/base/subsystem.h"

namespace dustup {

class Animator;

/// Advances every live animator once a frame, in the order in which they came on.
class AnimationSystem : public Subsystem<AnimationSystem> {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Update();

private:
    RefList<Animator>
        animators;  ///< One that leaves is only blanked, since an event may remove it mid-update.
};

}  // namespace dustup
