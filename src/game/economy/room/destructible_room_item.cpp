/*
 * Breaks furniture in up to two stages: while `glasses` has an entry, a hard blow from a prop
 * shatters the pane, and the next one destroys the object itself. Destruction lets the loose
 * things fall, reports the loss, and then either blackens a television's screen or bursts and
 * hides the piece. `OnStart` records the place, the pane and the picture that `Respawn` later puts
 * back.
 */
#include "game/economy/room/destructible_room_item.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/rigid_body.h"
#include "game/core/physics_layer.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/monster_prop.h"
#include "game/presentation/effects/vfx_manager.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr int kFewestShards = 30;
constexpr int kMostShards = 49;
constexpr int kScreenShards = 40;

// The jolt that the blow gives loose things, as speeds.
constexpr Vec3 kStuffHop{0, 7, 0};
constexpr float kStuffScatter = 5;

}  // namespace

void DestructibleRoomItem::OnStart() {
    Owner().SetLayer(PhysicsLayer::Instance().Destructible);
    if (hasStuff) {
        stuff = Owner().GetAllInChildren<RigidBody>();
        // The search also finds the furniture's own body, which must not be thrown about with its
        // contents.
        RemoveFirst(stuff, Get<RigidBody>());
        // Detached, so that hiding the furniture does not hide what falls from it.
        for (const RigidBody* thing : stuff) thing->Owner().SetParent(nullptr);
    }
    startPos = Position();
    startRotation = Rotation();
    if (!glasses.empty()) glassRef = glasses.front();
    if (screen) pictureMat = screen->furtherMaterials.at(0);
}

void DestructibleRoomItem::OnCollisionEnter(const Collision& collision) {
    const MonsterProp* prop = collision.other.Get<MonsterProp>();
    if (!prop || Destroyed) return;

    const bool hard = RoomManager::Instance->IsHard(collision);
    // A prop with a `character` makes the flash even when its blow is too soft to break anything.
    if (hard || prop->character) VfxManager::Instance().PlayRoomYellowHit(collision.point);
    if (!hard) return;

    if (glasses.empty()) {
        DestroyObject(Owner());
    } else {
        DestroyGlass(*glassRef);
    }
}

void DestructibleRoomItem::DestroyGlass(GameObject& glass) {
    if (!Owner().IsActive()) return;

    // The empty list is what sends the next hard blow on to `DestroyObject`; `glassRef` still
    // knows the pane for `Respawn`.
    glasses.clear();
    Shatter(glass, EffectRandom().Range(kFewestShards, kMostShards + 1));
    glass.SetActive(false);
}

void DestructibleRoomItem::DestroyObject(GameObject& obj) {
    if (Destroyed) return;

    DropStuff();
    ReportBroken();
    // Matters most for a television, which stays in the scene and would otherwise go on taking
    // blows.
    Require<Collider>().SetEnabled(false);
    if (SpecialType == Special::Tv) {
        Shatter(screen->Owner(), kScreenShards);
        ShowScreenBroken(true);
    } else {
        Burst(obj);
        obj.SetActive(false);
    }
}

void DestructibleRoomItem::DropStuff() const {
    for (RigidBody* thing : stuff) {
        if (!thing->IsKinematic()) continue;  // It fell before a refill.
        thing->SetKinematic(false);
        // The scatter adds at most 5 in any direction to a hop of 7, so the upward speed lies
        // between 2 and 12 and things always jump before they fall.
        thing->velocity = kStuffHop + GameRandom().InsideUnitSphere() * kStuffScatter;
        thing->angularVelocity = GameRandom().InsideUnitSphere() * kStuffScatter;
    }
}

void DestructibleRoomItem::Shatter(const GameObject& pane, int shards) const {
    glassBreakVfx->Owner().SetPosition(pane.Position());
    glassBreakVfx->Emit(shards);
    SoundManager::instance->PlayRandomWeaponHit(pane.Position());
}

void DestructibleRoomItem::ShowScreenBroken(bool broken) const {
    screen->furtherMaterials.at(0) = broken ? blackMat : pictureMat;
    cracks->SetActive(broken);
}

void DestructibleRoomItem::Respawn() {
    Destroyed = false;
    Require<Collider>().SetEnabled(true);
    if (glassRef) glassRef->SetActive(true);
    if (screen) ShowScreenBroken(false);
    // Speed left from before the refill would carry the piece away from its starting place.
    Require<RigidBody>().Stop();
    Owner().SetPosition(startPos);
    Owner().SetRotation(startRotation);
}

}  // namespace dustup
