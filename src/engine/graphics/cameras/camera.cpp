/*
 * Converts points between world and screen, and builds the `View` that a pass draws with. Enabled
 * cameras sit in the live stage's list in the order they were enabled, and the main one is the
 * last. The point conversions use the object's position and rotation, while `ViewFor` takes its
 * pose from the draw matrix.
 */
#include "engine/graphics/cameras/camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/renderer.h"
#include "engine/platform/screen.h"
#include "engine/scene/component.h"

namespace dustup {
namespace {

constexpr float kParallelEyeDistance = 1000;
// Stands in for a depth near zero, at which the half height in perspective would vanish and be
// divided by.
constexpr float kLeastDepth = 1e-4f;

Vec2 ScreenSize() { return Screen::Get().Size(); }

}  // namespace

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Renderer::Get().LiveStage().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

float Camera::Aspect() const { return Screen::Get().FrameAspect(); }

// Both axes scale by the screen's height, as pixels are square. On a 1080 by 1920 screen with an
// orthographic size of 5, a local x of 2.5 lands at (1080 + 2.5 / 5 * 1920) / 2 = 1020.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(Owner().Rotation()) * (world - Owner().Position());
    const float halfHeight = HalfHeightAt(std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z);
    return {(ScreenSize() + Vec2(local) / halfHeight * ScreenSize().y) / 2.0f, local.z};
}

// Undoes the conversion above: x 1020 gives (2040 - 1080) / 1920 * 5 = 2.5. In perspective a z of
// 0 gives the camera's own position for any x and y.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 across = (2.0f * Vec2(screen) - ScreenSize()) / ScreenSize().y * HalfHeightAt(screen.z);
    return Owner().Position() + Owner().Rotation() * Vec3(across, screen.z);
}

// The aspect comes from the target and not from the screen, so a picture of another shape is not
// stretched. The target's height must not be 0.
View Camera::ViewFor(glm::ivec2 targetSize) const {
    const Mat4 pose = Owner().DrawMatrix();
    const Vec3 position(pose[3]);
    const Vec3 forward = glm::normalize(Vec3(pose[2]));
    const Vec3 up = glm::normalize(Vec3(pose[1]));

    const float aspect = static_cast<float>(targetSize.x) / static_cast<float>(targetSize.y);
    const Vec2 half = orthographicSize * Vec2(aspect, 1);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    return {.viewProjection = projection * glm::lookAtLH(position, position + forward, up),
            .eye = orthographic ? position - forward * kParallelEyeDistance : position,
            .right = glm::cross(up, forward),
            .up = up,
            .forward = forward,
            .size = targetSize,
            .outlineScale = outlineScale};
}

float Camera::HalfHeightAt(float depth) const {
    return orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
}

void Camera::OnEnable() { Renderer::Get().LiveStage().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Renderer::Get().LiveStage().cameras, this); }

}  // namespace dustup
