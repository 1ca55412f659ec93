#pragma once

#include "engine/base/subsystem.h"
#include "engine/graphics/cameras/virtual_camera.h"

namespace dustup {

class Camera;

/// Puts the live virtual camera's shot on the main camera, blending when another takes over.
/// While no virtual camera is enabled it leaves the main camera alone.
class CameraDirector : public Subsystem<CameraDirector> {
public:
    void Add(VirtualCamera& camera) { cameras.push_back(camera); }
    void Remove(VirtualCamera& camera);

    /// Null before the first update with one.
    VirtualCamera* Live() const { return live; }
    bool IsBlending() const { return blendProgress < 1; }

    /// A shake that dies away in half a second, weaker the further its source is from the camera.
    void AddImpulse(float strength, Vec3 source);

    void Update();

private:
    VirtualCamera* HighestPriority() const;
    Vec3 TakeShake();

    RefList<VirtualCamera> cameras;
    Ref<VirtualCamera> live;
    Ref<Camera> directed;
    CameraShot shot;
    CameraShot blendStart;
    float blendProgress = 1;
    float shake = 0;  ///< Amplitude, in world units.
};

}  // namespace dustup
