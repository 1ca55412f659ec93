#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace dustup {

class CloudsControl;
class MeshRenderer;

/// One of a pair of clouds that take turns on a path: as one has faded out at its end, the other fades in at
/// its start. Spawn it from a prefab under a `CloudsControl`; it makes its own twin.
class EnvCloud : public Component {
public:
    bool original = false;
    Vec3 moveDir = kZero;
    Ref<EnvCloud> samePathCloud;
    Vec3 startPos = kZero;
    Vec3 targetPos = kZero;
    Color normalColor = kWhite;

    void CreatePath();
    void CreateClone();
    void SoarInWind();
    void SetFaded() { SetOpacity(0); }
    Routine Fade(bool out, std::function<void()> callBack);
    void OnPathComplete();
    void OnFadeOutComplete();

    void OnCreate() override;
    void OnStart() override;

private:
    Tween& DriftTo(Vec3 position);
    void ShiftPath();
    void SetOpacity(float opacity);

    Ref<CloudsControl> control;
    Ref<MeshRenderer> meshRenderer;
};

}  // namespace dustup
