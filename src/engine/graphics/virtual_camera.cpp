/*
 * Registers virtual cameras with the director while they are enabled, and works out a shot on
 * request by easing the last station and focus towards their targets.
 */
#include "engine/graphics/virtual_camera.h"

#include "engine/graphics/camera_director.h"

namespace dustup {
namespace {

Vec3 DrawnPosition(const GameObject& object) { return object.DrawMatrix()[3]; }

Vec3 Chase(Vec3 from, Vec3 goal, float lag) {
    // Independent of frame rate: with a lag of 0.5 and a step of 0.5 seconds, exp(-1), about 37%
    // of the gap, remains.
    return lag > 0 ? Lerp(goal, from, std::exp(-Time::RealDelta() / lag)) : goal;
}

}  // namespace

void VirtualCamera::OnEnable() { CameraDirector::Get().Add(*this); }

void VirtualCamera::OnDisable() { CameraDirector::Get().Remove(*this); }

CameraShot VirtualCamera::Frame(bool justWentLive) {
    CameraShot shot{Position(), Rotation(), lens};
    if (follow && body) {
        const Vec3 goal = DrawnPosition(*follow) + body->offset;
        shot.position =
            Chase(station, WithY(goal, std::max(goal.y, body->lowest)), justWentLive ? 0 : body->lag);
    }
    station = shot.position;

    if (lookAt) {
        // Without a target in the previous frame the old focus means nothing, so the aim snaps
        // instead of easing.
        focus = Chase(focus, DrawnPosition(*lookAt) + aim.offset, justWentLive || !aimed ? 0 : aim.lag);
        shot.rotation = LookRotation(focus - station);
    }
    aimed = lookAt != nullptr;
    return shot;
}

void ImpulseSource::GenerateImpulse(float strength) {
    CameraDirector::Get().AddImpulse(strength, Position());
}

}  // namespace dustup
