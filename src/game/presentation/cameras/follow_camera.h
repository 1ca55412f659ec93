#pragma once

#include "game/core/singleton.h"
#include "game/core/start_order.h"
#include "game/presentation/cameras/camera_rig.h"

namespace dustup {

class Brain;
class FallOffCamera;
class VirtualCamera;

/// A map's main rig, on a virtual camera. It trails the player, and cuts away to a fighter that is thrown.
class FollowCamera : public QuarnUtility::Singleton<FollowCamera>, public TurningCameraRig {
public:
    static constexpr int kStartOrder = start_order::kPlayerUsers;

    static constexpr int kLivePriority = 100;
    static constexpr int kIdlePriority = -100;

    float yOffset = 12;      ///< Above the target.
    bool HasLookAt = false;  ///< Aims at the player after a revive.
    Ref<VirtualCamera> fallOffEventVCM;

    void ChangeFollowTarget(Brain& toFollow);

    /// Shows a thrown fighter in slow motion, for two seconds of real time.
    void SwitchToFallOffEventCamera(GameObject& fallingOffCharacter);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    Vec3 Goal() const;
    void ShowInEventCamera(GameObject* thrown);
    Routine RestoreAfterFallOff();

    Ref<FallOffCamera> fallOffCameraControls;
};

}  // namespace dustup
