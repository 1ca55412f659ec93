#pragma once

#include "engine/base/event.h"

namespace dustup {

class GameObject;

/// A mix-in for the components that decorations are made of. A piece is whole, then broken, and whole again
/// only after a refill.
class RoomPiece {
public:
    // The room sets these two as it loads.
    float UniqueId = 0;
    float coinPrize = 0;

    bool Destroyed = false;

    /// It is about to burst, and still stands as it was.
    Event<> Smashed;

    virtual void Respawn() = 0;

protected:
    ~RoomPiece() = default;

    /// Stores it as broken.
    void ReportBroken();
    /// Bursts into debris and its prize, which is stored at once: in the frame that stores it as broken.
    void Burst(const GameObject& piece);
};

}  // namespace dustup
