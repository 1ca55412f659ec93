/*
 * Lists the fighters' roots when the level starts, and shifts them every frame by three units a
 * second.
 */
#include "game/levels/traps/force_field.h"

#include "engine/scene/world.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/brain.h"

namespace dustup {

void ForceField::OnStart() {
    GameEvents::Instance().LevelStartEvent.Subscribe(this, &ForceField::RegisterBrains);
}

void ForceField::RegisterBrains() {
    // A root that was listed twice would be pushed at double speed.
    brainParents.clear();
    for (const Brain* fighter : FindAllInScene<Brain>()) brainParents.push_back(fighter->FighterRoot());
}

void ForceField::Update() {
    for (GameObject* root : brainParents) {
        if (root) root->Translate(forceDirection * speed * Time::Delta());
    }
}

}  // namespace dustup
