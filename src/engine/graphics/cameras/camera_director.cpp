/*
 * Chooses the live virtual camera each update, blends from the last shot to its shot, and writes
 * the result to the main camera. `shot` holds the unshaken result; it is where the next blend
 * starts and where impulses measure their distance from. The shake is added only as the pose is
 * written.
 */
#include "engine/graphics/cameras/camera_director.h"

#include "engine/base/lists.h"
#include "engine/graphics/cameras/camera.h"

namespace dustup {
namespace {

constexpr float kComposedAspect = 9.f / 16;

constexpr float kShakePerStrength = 0.007f;
constexpr float kShakeDecay = 9;
constexpr float kFullShakeDistance = 35;
constexpr float kNoShakeDistance = 90;
constexpr double kSwayRate = 47;  ///< Radians a second.
constexpr double kBounceRate = 71;

// Whether the lens is orthographic cannot be blended, so it switches at once to that of the new
// shot.
CameraShot Blend(const CameraShot& from, const CameraShot& to, float t) {
    return {Lerp(from.position, to.position, t),
            Slerp(from.rotation, to.rotation, t),
            {.fieldOfView = Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t),
             .orthographic = to.lens.orthographic,
             .orthographicSize = Lerp(from.lens.orthographicSize, to.lens.orthographicSize, t),
             .nearClip = Lerp(from.lens.nearClip, to.lens.nearClip, t)}};
}

// On a screen narrower than 9:16 the vertical angle grows to keep the composed width. At an aspect
// of 0.45 the widening is 1.25, and 60 degrees become about 71.6. Wider screens keep the angle,
// and the orthographic size is never changed.
void FitLens(Camera& camera, const Lens& lens) {
    const float widening = std::max(kComposedAspect / camera.Aspect(), 1.f);
    camera.fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(lens.fieldOfView / 2)) * widening));
    camera.orthographic = lens.orthographic;
    camera.orthographicSize = lens.orthographicSize;
    camera.nearClip = lens.nearClip;
}

}  // namespace

void CameraDirector::Remove(VirtualCamera& camera) { RemoveFirst(cameras, &camera); }

// Takes the stronger of the old and new shakes, so overlapping impulses do not add up. A strength
// of 100 gives 0.7 units at a distance of 35 and 0.35 at 62.5.
void CameraDirector::AddImpulse(float strength, Vec3 source) {
    const float nearness = InverseLerp(kNoShakeDistance, kFullShakeDistance, Distance(source, shot.position));
    shake = std::max(shake, strength * kShakePerStrength * nearness);
}

void CameraDirector::Update() {
    // Taken before the early return, so that a shake dies away even while there is no camera to
    // show it.
    const Vec3 jolt = TakeShake();
    Camera* camera = Camera::Main();
    VirtualCamera* next = HighestPriority();
    if (!camera || !next) return;

    const bool newScene = directed != camera;
    const bool takesOver = newScene || live != next;
    if (takesOver) {
        // Starting from the last shot, even one in the middle of a blend, keeps the picture from
        // jumping.
        blendStart = shot;
        // A progress of 1 means a cut. A new main camera has no earlier picture to blend from, and
        // a blend time of 0 must not reach the division below.
        blendProgress = newScene || next->blendTime <= 0 ? 1 : 0;
    }
    directed = camera;
    live = next;

    if (IsBlending()) blendProgress = Clamp01(blendProgress + Time::RealDelta() / live->blendTime);
    shot = Blend(blendStart, live->Frame(takesOver), SmoothStep(blendProgress));
    // The jolt is turned into the shot's axes, so the shake runs across and up the picture
    // whichever way the camera faces.
    camera->Owner().SetPosition(shot.position + shot.rotation * jolt);
    camera->Owner().SetRotation(shot.rotation);
    FitLens(*camera, shot.lens);
}

VirtualCamera* CameraDirector::HighestPriority() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras) {
        // Accepting equals lets the one added last win a tie.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

// After half a second exp(-4.5), about 1%, of the shake is left; an amplitude of 0.002 or less
// drops straight to 0. The two axes swing at different rates, so the motion does not follow one
// straight line.
Vec3 CameraDirector::TakeShake() {
    constexpr float kImperceptible = 0.002f;
    const double now = Time::Now(Timebase::Real);
    shake = shake > kImperceptible ? shake * std::exp(-kShakeDecay * Time::RealDelta()) : 0;
    return Vec3(std::sin(now * kSwayRate) / 2, std::sin(now * kBounceRate), 0) * shake;
}

}  // namespace dustup
