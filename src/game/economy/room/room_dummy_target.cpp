/*
 * Counts hard prop hits that the collider's component passes on, and pays for each through an
 * effect. A hit starts a cool-down in which further reports are dropped, and the one that brings
 * health to zero hides the parent object.
 */
#include "game/economy/room/room_dummy_target.h"

#include "game/economy/room/room_manager.h"
#include "game/fighters/combat/monster_prop.h"
#include "game/presentation/effects/vfx_manager.h"

namespace dustup {
namespace {

constexpr float kCoinsAHit = 30;
// Several contacts from one swing within this time count as a single hit.
constexpr float kCoolDown = 0.35f;

}  // namespace

void RoomDummyTarget::RecieveCollisionReport(Vec3 colPoint) {
    if (!CanBeHit) return;

    StartRoutine(MakeDummyHittable());
    --health;
    Struck.Raise(colPoint);
    if (health > 0) return VfxManager::Instance().PlayDummyTargetVfx(colPoint, kCoinsAHit);

    VfxManager::Instance().PlayRoomSystemDestructionVfx(Position(), kCoinsAHit);
    Owner().Parent()->SetActive(false);
}

Routine RoomDummyTarget::MakeDummyHittable() {
    CanBeHit = false;
    co_await Seconds(kCoolDown);
    CanBeHit = true;
}

void RoomDummyTargetCollision::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Get<MonsterProp>() && RoomManager::Instance->IsHard(collision))
        dummyTarget->RecieveCollisionReport(collision.point);
}

}  // namespace dustup
