/*
 * Places an orthographic box, seen from the sun, around the atmosphere's chosen focus or else the
 * floor in view. It only sets up the target and the view; the depths are drawn elsewhere.
 */
#include "engine/graphics/detail/shadow_map.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/lighting/atmosphere.h"

namespace dustup {
namespace {

/// These are in shadow radii.
constexpr float kLongestGaze = 1.5f;
constexpr float kLead = 0.35f;  ///< A tilted camera sees more floor beyond its gaze than before it.
constexpr float kHalfDepth = 2.5f;

Vec3 FloorInView(const View& view, float radius) {
    // The lower limit keeps a level or rising gaze from dividing by zero or going backwards; the
    // clamp below then stops it at 1.5 radii. From a height of 10 with a forward y of -0.5 the
    // floor is 20 away.
    const float toFloor = view.eye.y / std::max(-view.forward.y, 0.01f);
    const Vec3 gaze = view.eye + view.forward * std::clamp(toFloor, 0.0f, kLongestGaze * radius);
    return gaze + Vec3(view.up.x, 0, view.up.z) * kLead * radius;
}

}  // namespace

void ShadowMap::Aim(const Atmosphere& atmosphere, const View& view, int texels) {
    const float radius = atmosphere.shadowRadius;
    target.Configure(glm::ivec2(texels), gpu::Target::Kind::Shadow);
    texelSize = 2 * radius / static_cast<float>(texels);

    // Looking from the origin makes this a pure turn, which does not change as the camera moves.
    const Mat4 turn = glm::lookAtLH(Vec3(0), -atmosphere.sky.sun, kForward);
    const Vec3 focus = turn * Vec4(atmosphere.shadowFocus.value_or(FloorInView(view, radius)), 1);
    // Rounded after the turn, because the texels lie along the sun's axes and not the world's.
    // With a radius of 20 and 1024 texels the steps are about 0.039 units.
    const Vec3 center = glm::round(focus / texelSize) * texelSize;
    const Vec3 half = radius * Vec3(1, 1, kHalfDepth);
    const Vec3 low = center - half;
    const Vec3 high = center + half;
    sunView.viewProjection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * turn;
}

void ShadowMap::Idle() { target.Configure(glm::ivec2(1), gpu::Target::Kind::Shadow); }

}  // namespace dustup
