#pragma once

#include "game/fighters/tactics/map_tactic.h"

namespace dustup {

class BombExplosion;

/// Goes for the nearest bomb, and runs if somebody else lights it first. With no bomb about it goes for the
/// player.
class AiSpecialBomb : public MapTactic {
public:
    bool hasBomb = false;  ///< From picking one up to the end of its spin.
    Ref<BombExplosion> currentBomb;

    /// To the opposite side of the origin.
    Routine RunFromBomb();

    void Update() override;

private:
    void Decide() override;

    bool running = false;
};

}  // namespace dustup
