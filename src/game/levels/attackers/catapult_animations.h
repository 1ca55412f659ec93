#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// A catapult that is only for show: the fireballs that hurt come from the `FireballSpawner`.
class CatapultAnimations : public Component {
public:
    Ref<GameObject> catapultProjectileLauncher;  ///< The arm.
    Vec3 _startEuler{-25, 0, 0};
    Vec3 _launchEuler{50, 0, 0};
    float _prepareTime = 1.5f;
    float _shootTime = 0.25f;
    Ease prepareType = Ease::InOutSine;
    Ease shootType = Ease::InQuad;

    Ref<GameObject> fireBall;
    Ref<GameObject> shootPoint;
    Ref<GameObject> fireBallTarget;
    float _fireballTime = 1.5f;

    void OnCreate() override;

private:
    Routine Work();
    Tween& SwingArm(Vec3 euler, float seconds);
    void Release();
};

}  // namespace dustup
