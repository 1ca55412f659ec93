#pragma once

#include <string>

#include "engine/scene/prefab.h"
#include "game/economy/decorations/magazine_item.h"

namespace dustup {

class ParticleEffect;

bool HasDecorationModel(int id);

/// A decoration for show: one mesh and its glass, no physics, turning on a rug. It is about a unit across,
/// with its middle at the origin.
Prefab ShowpiecePrefab(std::string name, const DecorationRecord& record);

/// Builds a decoration from pieces that can be smashed, on an object that stands on the floor. It is some 5.5
/// wide and faces -z.
void BuildSmashable(GameObject& object, const DecorationRecord& record, ParticleEffect& shards);

}  // namespace dustup
