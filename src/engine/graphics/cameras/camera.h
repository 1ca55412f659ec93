#pragma once

#include "engine/graphics/cameras/view.h"
#include "engine/scene/component.h"

namespace dustup {

/// Looks along its object's forward axis. Screen points are pixels from the bottom left, with z the distance
/// in front of the camera; the conversions need no graphics context.
class Camera : public Component {
public:
    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 1;
    float farClip = 400;
    float outlineScale = 1;  ///< Thickens the outlines of a picture that will be shown small.

    /// The camera that was enabled last, or null.
    static Camera* Main();

    /// The width over the height of the screen's frame, for which shots are composed.
    float Aspect() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    View ViewFor(glm::ivec2 targetSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the height of the view at a distance.
    float HalfHeightAt(float depth) const;
};

}  // namespace dustup
