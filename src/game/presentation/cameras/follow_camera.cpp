/*
 * Trails the player from Update and, for a throw, hands the picture to a second virtual camera by
 * priority. Goal sets the height, and the shared rig code does the move and then the turn.
 * SwitchToFallOffEventCamera raises the event camera and slows the game, and RestoreAfterFallOff
 * later undoes both.
 */
#include "game/presentation/cameras/follow_camera.h"

#include "engine/graphics/cameras/virtual_camera.h"
#include "game/core/round/game_events.h"
#include "game/core/round/game_speed.h"
#include "game/fighters/brain/player_brain.h"
#include "game/presentation/cameras/fall_off_camera.h"

namespace dustup {
namespace {

constexpr float kFallOffTimeScale = 0.35f;
constexpr float kFallOffRealSeconds = 2;

}  // namespace

void FollowCamera::OnCreate() {
    Singleton::OnCreate();
    Center(Owner());
    // The event camera's object must carry a FallOffCamera too, which moves it while this rig
    // picks the target.
    if (fallOffEventVCM) fallOffCameraControls = fallOffEventVCM->Require<FallOffCamera>();
}

void FollowCamera::OnStart() {
    // One that was made on demand, in a scene with a fixed view, has nothing to move.
    if (!Get<VirtualCamera>()) return;

    if (PlayerBrain* player = FindInScene<PlayerBrain>()) ChangeFollowTarget(*player);
    // Starting at the goal spares the first frames a glide from wherever the scene put the rig.
    if (target) Owner().SetPosition(Goal());
    follow = true;

    FixNearPlaneAtRoundEnd(*this);
    if (HasLookAt) {
        GameEvents::Instance().PlayerReviveEvent.Subscribe(
            this, [this](Brain& player) { Require<VirtualCamera>().lookAt = player.Owner(); });
    }
}

void FollowCamera::Update() {
    if (!follow || !target) return;
    Approach(Owner(), Goal());
    Turn(Owner());
}

Vec3 FollowCamera::Goal() const { return GoalAt(target->Position().y + yOffset); }

void FollowCamera::ChangeFollowTarget(Brain& toFollow) { target = toFollow.Owner(); }

void FollowCamera::SwitchToFallOffEventCamera(GameObject& fallingOffCharacter) {
    // Without an event camera there is no slow motion either.
    if (!fallOffEventVCM) return;
    ShowInEventCamera(&fallingOffCharacter);
    GameSpeed::Instance().Set(kFallOffTimeScale);
    StartRoutine(RestoreAfterFallOff());
}

Routine FollowCamera::RestoreAfterFallOff() {
    // The wait is in real time because the game is slowed: at 0.35, two real seconds are 0.7 s of
    // game time.
    co_await RealSeconds(kFallOffRealSeconds);
    follow = true;
    ShowInEventCamera(nullptr);
    GameSpeed::Instance().SetNormal();
}

void FollowCamera::ShowInEventCamera(GameObject* thrown) {
    fallOffEventVCM->priority = thrown ? kLivePriority : kIdlePriority;
    fallOffEventVCM->follow = thrown;
    fallOffEventVCM->lookAt = thrown;
    // A null target makes the FallOffCamera hold still until the next throw.
    fallOffCameraControls->target = thrown;
}

}  // namespace dustup
