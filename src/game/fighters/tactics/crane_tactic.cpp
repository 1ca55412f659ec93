/*
 * Picks opponents by container number and lets bots cross only while the containers meet.
 * `AiDataCrane` holds the wagon tags of the scene's fighters and follows the container through its
 * trigger. `AiSpecialCrane` asks it each frame for a target on its own container, then for a way
 * across, and otherwise stands still.
 */
#include "game/fighters/tactics/crane_tactic.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {

void AiDataCrane::OnCreate() {
    Singleton::OnCreate();
    wagonChildren = FindAllInScene<WagonChild>();
}

void AiDataCrane::OnStart() {
    GameEvents::Instance().PlayerReviveEvent.Subscribe(this, &AiDataCrane::OnPlayerRevive);
}

void AiDataCrane::OnPlayerRevive(PlayerBrain& revivedBrain) {
    for (Ref<WagonChild>& tag : wagonChildren) {
        // The player's entry is swapped for the tag on the revived body, through a reference so
        // that the list itself changes. Without this, searches would go on reading the old body's
        // tag.
        if (tag && tag->Get<PlayerBrain>()) tag = revivedBrain.Owner().GetOrAdd<WagonChild>();
    }
}

void AiDataCrane::OnContainerMoved(const Collider& other, bool close) {
    if (other.Owner().name != CONTAINER) return;
    CranesAreClose = close;
    for (GameObject* boundary : aiBoundaries) boundary->SetActive(!close);
}

Brain* AiDataCrane::GetTargetOnRoof(const WagonChild& reciver, int wagonIndex) const {
    for (const WagonChild* tag : wagonChildren) {
        if (!tag || tag == &reciver || tag->CurrentWagonIndex != wagonIndex) continue;
        Brain& fighter = tag->Require<Brain>();
        // The first match ends the search. If that fighter is out of play the player is returned,
        // whichever container the player is on.
        return fighter.IsInPlay() ? &fighter : PlayerObject().Get<Brain>();
    }
    return nullptr;
}

void AiSpecialCrane::Decide() {
    const AiDataCrane* cranes = AiDataCrane::Existing();
    if (!cranes) return;

    const WagonChild& myWagonChild = Owner().GetOrAdd<WagonChild>();
    const int container = myWagonChild.CurrentWagonIndex;
    if (Brain* target = cranes->GetTargetOnRoof(myWagonChild, container)) {
        Chase(*target);
    } else if (cranes->CranesAreClose) {
        GoTo(cranes->GetAnotherRoof(container).Position());
    } else {
        Hold();
        Vec3& velocity = Require<RigidBody>().velocity;
        // Only the sideways speed is removed. The vertical part is kept, so a bot in the air goes
        // on falling.
        velocity = kUp * velocity.y;
    }
}

}  // namespace dustup
