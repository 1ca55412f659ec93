#pragma once

#include "engine/scene/component.h"

namespace dustup {

// What a map's volumes note on a fighter, beside its `Brain`. A revived player takes them over.

/// The balloon or platform that it last entered.
class BalloonIndex : public CopyableComponent<BalloonIndex> {
public:
    int currentBalloon = 0;
};

/// The wagon or container that it last landed on.
class WagonChild : public CopyableComponent<WagonChild> {
public:
    int CurrentWagonIndex = 0;
};

/// The giant sees only the fighters that carry one.
class AiDangerDetector : public CopyableComponent<AiDangerDetector> {
public:
    bool InDanger = false;
};

/// Lets the grab sensor below it see triggers too, shortly after the start.
class BalloonSpecialFix : public CopyableComponent<BalloonSpecialFix> {
public:
    void FixWithDelay();

    void OnStart() override;
};

/// The player's present body.
GameObject& PlayerObject();

/// A tag of whichever body is the player now. A body without one is given one.
template <class Tag>
struct PlayerTag {
    Tag* operator->() const { return &PlayerObject().GetOrAdd<Tag>(); }
};

}  // namespace dustup
