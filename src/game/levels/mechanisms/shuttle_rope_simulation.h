#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Brain;
class LineRenderer;
class MassControl;
class PlayerBrain;

/// The elastic line that ties one fighter to the shuttle's arch, and hauls it back when it falls below.
/// Its object has a `LineRenderer`.
class ShuttleRopeSimulation : public Component {
public:
    static constexpr float PullForce = 0.85f;  ///< The acceleration for each unit of the rope's length.
    static constexpr std::string_view PULL_TAG = "Puller";  ///< On the arch's colliders.

    bool OnPlayerEvent = false;  ///< It passes on to the player's next body.
    Ref<MassControl> CharacterMassControl;
    Ref<GameObject> ArchCenter;
    Ref<GameObject> AttachPointPrefab;  ///< An inactive object, spawned from a prefab.

    Ref<GameObject> AttachPoint;  ///< Its copy: the rope's end, which slides along the arch.

    /// The point of the arch that is nearest the fighter's way to its centre, or else `currentPoint`.
    Vec3 RaycastToShuttleArch(Vec3 currentPoint) const;
    bool IsCharacterUnderShuttle() const;

    void OnRevive(PlayerBrain& revivedBrain);

    void OnCreate() override;
    void OnStart() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void TieTo(MassControl& fighter);

    Ref<Brain> myBrain;
    Ref<GameObject> _handle;
    Ref<LineRenderer> _lineRenderer;
};

}  // namespace dustup
