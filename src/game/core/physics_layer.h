#pragma once

#include "engine/scene/layer.h"
#include "game/core/singleton.h"

namespace dustup {

/// The layers and masks that the rules use, looked up by name once a scene.
class PhysicsLayer : public QuarnUtility::Singleton<PhysicsLayer> {
public:
    int Character = 0;
    int Default = 0;
    int GrabbedCharacter = 0;
    int GrabbedObject = 0;  ///< The same layer as `Default`.
    int Prop = 0;
    int BodyPart = 0;
    int Player = 0;
    int Death = 0;
    int Confusion = 0;
    int Ground = 0;
    int Object = 0;
    int MuscleCollision = 0;
    int AiAreaData = 0;
    int Destructible = 0;

    LayerMask Hover;
    LayerMask PunchMask;
    LayerMask DeathMaskAcid;
    LayerMask WeaponsLayerMask;
    LayerMask CharacterLayerMask;
    LayerMask AiBoundariesLayerMask;
    LayerMask EmptyRaycast;

    void OnCreate() override;

    /// Moves every rigid body at or under `obj` to the `GrabbedCharacter` layer.
    void SetCharacterGrabbedLayer(GameObject& obj) const;
};

}  // namespace dustup
