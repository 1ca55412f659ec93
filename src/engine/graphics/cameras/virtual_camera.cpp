/*
 * Works out a virtual camera's shot when the director asks for it. `station` trails the follow
 * target and `focus` trails the look-at target, both kept between frames; the station is settled
 * first, because the rotation looks from it.
 */
#include "engine/graphics/cameras/virtual_camera.h"

#include "engine/graphics/cameras/camera_director.h"

namespace dustup {
namespace {

Vec3 DrawnPosition(const GameObject& object) { return object.DrawMatrix()[3]; }

// Sideways the point is pulled within the leash; in height it is only ever raised. With a length
// of 2 and a post at height 5, a height of 1 becomes 3 and a height of 9 stays.
Vec3 OnLeash(Vec3 free, Vec3 post, float length) {
    return WithY(post + ClampLength(Flat(free - post), length), std::max(free.y, post.y - length));
}

// The exponential makes the pace independent of the frame rate: after `lag` seconds 37% of the gap
// is left.
Vec3 Chase(Vec3 from, Vec3 goal, float lag) {
    return lag > 0 ? Lerp(goal, from, std::exp(-Time::RealDelta() / lag)) : goal;
}

}  // namespace

void VirtualCamera::OnEnable() { CameraDirector::Get().Add(*this); }

void VirtualCamera::OnDisable() { CameraDirector::Get().Remove(*this); }

CameraShot VirtualCamera::Frame(bool justWentLive) {
    CameraShot shot{Position(), Rotation(), lens};
    if (follow && body) {
        Vec3 goal = DrawnPosition(*follow) + body->offset;
        if (body->leash) goal = OnLeash(Position(), goal, *body->leash);
        shot.position = Chase(station, goal, justWentLive ? 0 : body->lag);
    }
    station = shot.position;

    if (lookAt) {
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
