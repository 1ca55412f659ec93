/*
 * Keeps a list of fighters for each area of a map and lets a bot pick its opponent from its own
 * list. Triggers fill the lists and set the danger flag, `AiAreaData` searches them, and
 * `AiSpecialTargetArea` turns the answers into movement. Two loops share `targetBrain`: a search
 * once a second, which drops a target that has left the area, and the decision each frame, which
 * replaces a dead or absent one. The areas are gathered once, in `OnCreate`.
 */
#include "game/fighters/tactics/area_tactic.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "game/core/physics_layer.h"
#include "game/fighters/brain/brain.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/levels/attackers/troll_movement.h"
#include "game/levels/victims.h"

namespace dustup {
namespace {

constexpr float kSearchInterval = 1;

void SetInDanger(const Brain& fighter, bool inDanger) {
    // A fighter without a detector is passed over. Bots with `AiSpecialTargetArea` are given one
    // in its `OnCreate`.
    if (auto* detector = fighter.Get<AiDangerDetector>()) detector->InDanger = inDanger;
}

}  // namespace

// --- One area ---

void AiAreaEvents::OnStart() {
    Owner().SetLayer(PhysicsLayer::Instance().AiAreaData);
    Require<Collider>().SetEnabled(true);
}

void AiAreaEvents::OnTriggerEnter(Collider& other) {
    Brain* fighter = FighterOf(other);
    if (!fighter || !AddOnce(brainsInArea, fighter)) return;

    // Danger takes precedence: an area with both flags set marks the fighter and leaves the
    // giant's targets alone.
    if (DangerZone) {
        SetInDanger(*fighter, true);
    } else if (Cyclops) {
        TrollMovement::Instance().RemoveTarget(*fighter);
    }
}

void AiAreaEvents::OnTriggerExit(Collider& other) {
    Brain* fighter = FighterOf(other);
    if (fighter && RemoveFirst(brainsInArea, fighter) && DangerZone) SetInDanger(*fighter, false);
}

bool AiAreaEvents::hasBrain(const Brain& receiver) const { return Contains(brainsInArea, &receiver); }

Brain* AiAreaEvents::GetRandomOtherBrain(const Brain& receiver) const {
    // The loop below draws until it gets somebody else, so it would never end on a list that held
    // the receiver alone. With A and B listed and A asking, a draw of A is repeated and a draw of
    // B is returned.
    if (brainsInArea.size() < 2) return nullptr;
    while (true) {
        Brain* drawn = GameRandom().Pick(brainsInArea);
        if (drawn != &receiver) return drawn;
    }
}

Vec3 AiAreaEvents::GetAreaSpringPosition() const {
    return (areaSpring ? *areaSpring : PlayerObject()).Position();
}

// --- All the areas ---

void AiAreaData::OnCreate() {
    Singleton::OnCreate();
    areaEvents = FindAllInScene<AiAreaEvents>();
}

const AiAreaEvents* AiAreaData::AreaOf(const Brain& fighter) const {
    for (const AiAreaEvents* area : areaEvents) {
        if (area->hasBrain(fighter)) return area;
    }
    return nullptr;
}

Brain* AiAreaData::GetTargetInArea(const Brain& receiver) const {
    const AiAreaEvents* area = AreaOf(receiver);
    return area ? area->GetRandomOtherBrain(receiver) : nullptr;
}

Vec3 AiAreaData::GetAreaSpring(const Brain& receiver) const {
    const AiAreaEvents* area = AreaOf(receiver);
    return area ? area->GetAreaSpringPosition() : PlayerObject().Position();
}

bool AiAreaData::TargetNotInSameArea(const Brain& receiver, const Brain& target) const {
    const AiAreaEvents* area = AreaOf(receiver);
    // A receiver in no area counts as apart from everybody. The search then asks for a new target,
    // gets null, and so clears the old one.
    return !area || !area->hasBrain(target);
}

// --- The tactic ---

void AiSpecialTargetArea::OnCreate() {
    MapTactic::OnCreate();
    Owner().GetOrAdd<AiDangerDetector>();
}

void AiSpecialTargetArea::ApplyActions() {
    // The search has to be started here beside the inherited decision loop, as the base class
    // knows only its own.
    StartRoutine(SearchForTarget());
    MapTactic::ApplyActions();
}

bool AiSpecialTargetArea::HasLivingTarget() const { return targetBrain && targetBrain->IsInPlay(); }

Routine AiSpecialTargetArea::SearchForTarget() {
    while (!myBrain->Dead()) {
        co_await Seconds(kSearchInterval);
        const AiAreaData* areas = AiAreaData::Existing();
        // The test for a living target comes first, so `targetBrain` is dereferenced only when it
        // is set.
        if (areas && (!HasLivingTarget() || areas->TargetNotInSameArea(*myBrain, *targetBrain))) {
            targetBrain = areas->GetTargetInArea(*myBrain);
        }
    }
}

void AiSpecialTargetArea::Decide() {
    const AiAreaData* areas = AiAreaData::Existing();
    if (!areas) return;

    const bool isSafe = !Require<AiDangerDetector>().InDanger;
    // The draw may give a dead fighter, which is why the target is tested again below. Such a bot
    // takes the pad for this frame and draws again in the next.
    if (isSafe && !HasLivingTarget()) targetBrain = areas->GetTargetInArea(*myBrain);

    if (isSafe && HasLivingTarget()) {
        Chase(*targetBrain);
    } else {
        // A bot in danger comes here even with a living target, which it keeps for later.
        GoTo(areas->GetAreaSpring(*myBrain));
    }
}

}  // namespace dustup
