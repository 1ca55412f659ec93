#include "content/effects/arena_cameras.h"

#include "engine/audio/audio_listener.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/cameras/virtual_camera.h"
#include "engine/graphics/lighting/glow.h"
#include "game/presentation/cameras/fall_off_camera.h"
#include "game/presentation/cameras/follow_camera.h"
#include "game/presentation/cameras/home_camera.h"
#include "game/presentation/cameras/scene_glow_settings.h"

namespace dustup {
namespace {

constexpr int kFollowPriority = 10;
constexpr int kHomePriority = 20;
constexpr Vec3 kFallOffStation{0, 13, -12};  ///< From the body.
/// How far above the soles the home view aims, for each unit of distance. It stands them just over the
/// buttons.
constexpr float kHomeLead = 0.088f;

VirtualCamera& AddShot(Scene& scene, std::string name, const ArenaView& view, int priority) {
    GameObject& object =
        scene.Create(std::move(name), {0, view.height, -view.distance}, Euler(view.pitch, 0, 0));
    VirtualCamera& shot = object.Add<VirtualCamera>();
    shot.priority = priority;
    return shot;
}

void FitToArena(TurningCameraRig& rig, const ArenaView& view) {
    rig.zOffset = view.distance;
    rig.minX = -view.halfWidth;
    rig.maxX = view.halfWidth;
    rig.minYRotation = -view.turn;
    rig.maxYRotation = view.turn;
}

/// Its rig swoops in after the body, and stays high enough to see it go over an edge. The rig sets out from
/// wherever the last throw left it, and the leash keeps it from looking back at this one.
VirtualCamera& AddFallOffShot(Scene& scene, const ArenaView& view) {
    VirtualCamera& shot = AddShot(scene, "Fall-off camera", view, FollowCamera::kIdlePriority);
    shot.Owner().SetPosition(kFallOffStation);
    shot.blendTime = 0.45f;
    shot.body = VirtualCamera::Body{.offset = kFallOffStation, .lag = 0.08f, .leash = 6};
    shot.aim = {.offset = {0, 1, 0}, .lag = 0.06f};

    auto& rig = shot.Owner().Add<FallOffCamera>();
    FitToArena(rig, view);
    rig.zOffset = -kFallOffStation.z;
    return shot;
}

void AddHomeShot(Scene& scene, const ArenaView& view) {
    VirtualCamera& shot = AddShot(scene, "Home camera", view, kHomePriority);
    shot.body = VirtualCamera::Body{.offset = view.homeOffset};
    shot.aim = {.offset = kUp * kHomeLead * Length(view.homeOffset)};
    shot.Owner().Add<HomeCamera>();
}

}  // namespace

void AddGlow(GameObject& camera) {
    camera.Add<Glow>();
    camera.Add<GlowSetup>();
}

FollowCamera& AddCameras(Scene& scene, const ArenaView& view) {
    GameObject& main = scene.Create("Main camera", {0, view.height, -view.distance}, Euler(view.pitch, 0, 0));
    main.Add<Camera>();
    main.Add<AudioListener>();
    AddGlow(main);

    FollowCamera& rig = AddShot(scene, "Follow camera", view, kFollowPriority).Owner().Add<FollowCamera>();
    FitToArena(rig, view);
    rig.yOffset = view.height;
    rig.fallOffEventVCM = AddFallOffShot(scene, view);
    if (view.home) AddHomeShot(scene, view);
    return rig;
}

}  // namespace dustup
