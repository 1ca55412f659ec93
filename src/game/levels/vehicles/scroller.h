#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Endless scenery that streams backwards past a standing camera. Its two pieces, both its children,
/// leapfrog.
class Scroller : public Component {
public:
    const Vec3 BRIDGE_OFFSET;  ///< The length of a piece.

    Ref<GameObject> Bridge_A;
    Ref<GameObject> Bridge_B;
    float speed = 30;
    float validDistanceToCamera =
        0;  ///< The other piece leaps once the front one is less far ahead than this.

    bool bridge_a_inFront = false;

    bool ShouldMoveBridge(const GameObject& front) const;
    void BringAheadOtherBridge();

    void OnCreate() override { Bridge_B->SetPosition(Bridge_A->Position() + BRIDGE_OFFSET); }
    void Update() override;

protected:
    /// The space in which its step is taken. They are the same for a scroller that is not turned.
    enum class Space { World, Own };

    Scroller(float pieceLength, Space space) : BRIDGE_OFFSET(kForward * pieceLength), space(space) {}

private:
    GameObject& Front() const { return bridge_a_inFront ? *Bridge_A : *Bridge_B; }

    Space space;
};

class TerrainPoolMove : public Scroller {
public:
    TerrainPoolMove() : Scroller(638.6f, Space::World) {}
};

class BridgePool : public Scroller {
public:
    BridgePool() : Scroller(393.6f, Space::Own) {}
};

class RailsPool : public Scroller {
public:
    RailsPool() : Scroller(996.4f, Space::Own) {}
};

}  // namespace dustup
