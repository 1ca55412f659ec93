/*
 * Turns the giant's three trigger volumes into actions. The detection area passes prey to
 * TrollMovement and switches the camera for the player, the reach starts an attack, and the club
 * replaces whomever it touches with goo. All three find their prey through PreyOf.
 */
#include "game/levels/attackers/troll_triggers.h"

#include "engine/graphics/cameras/virtual_camera.h"
#include "engine/scene/world.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/levels/attackers/troll_movement.h"
#include "game/levels/victims.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr int kCameraPriority = 250;
constexpr Vec3 kGooOffset{0, 1, 0};
constexpr Vec3 kSplashOffset{0, 3, 0};

Brain* PreyOf(const Collider& collider) {
    // The detector must be found from the very collider that touched, so a fighter's colliders
    // without one do not count.
    return collider.Get<AiDangerDetector>() ? FighterOf(collider) : nullptr;
}

}  // namespace

void TrollDetectionArea::OnCrossing(const Collider& other, bool inwards) {
    if (Brain* prey = PreyOf(other)) TrollMovement::Instance().ReceiveTarget(*prey);

    // Looked up apart from the prey, so the camera also reacts to a player's collider without a
    // detector.
    const Brain* fighter = FighterOf(other);
    if (fighter && fighter->IsPlayer())
        isometricCamera->priority = inwards ? kCameraPriority : -kCameraPriority;
}

void TrollHitTrigger::OnTriggerStay(Collider& other) {
    // Runs on stay rather than on enter, so prey still in reach when the roar ends is attacked
    // again.
    if (PreyOf(other)) Owner().GetInParents<TrollMovement>()->PlayAttackAnimation();
}

void TrollWeapon::OnTriggerEnter(Collider& other) {
    LogInfo("_________ Hit By Troll Weapon : {}", other.Owner().name);
    if (Brain* victim = PreyOf(other))
        ActivateGoo(ActiveScene().Spawn(CharacterGoo), *victim, victim->Position());
}

void TrollWeapon::ActivateGoo(GameObject& goo, Brain& victim, Vec3 hitPosition) {
    goo.SetPosition(hitPosition + kGooOffset);
    goo.SetActive(true);
    SoundManager::instance->PlayJuicyDeath(goo.Position());
    PlayAt(*explosionVfx, hitPosition + kSplashOffset);
    PlayAt(*crusherVfx, hitPosition + kSplashOffset);
    victim.TurnIntoGoo();
}

}  // namespace dustup
