#pragma once

#include "engine/base/math.h"
#include "game/menus/missions/mission.h"

namespace dustup {

class Brain;
class Collider;
class LightObjectPhysics;
class ParticleEffect;

// What the hazards share: how they tell whom they have touched, and what they do to a fighter.

/// The fighter whose own solid collider this is, or null. Limbs and the punch zone do not count, so a fighter
/// enters a volume exactly once.
Brain* FighterOf(const Collider& collider);

/// The weapon that this collider belongs to, if nobody holds it.
LightObjectPhysics* LooseWeaponOf(const Collider& collider);

/// Counts for the two missions if the player is the victim's killer.
void CreditPlayer(const Brain& victim, Mission daily, Mission weekly);

/// Stops the player from punching at a body that is leaving the round.
void RemoveFromPunchZone(const Brain& victim);

/// From now on it cannot sense anybody, nor be picked up, and nobody carries it.
void PutOutOfReach(Brain& victim);

/// Knocks it out and tosses it up, leaning any way, at a whole speed from `slowest` to `fastest`.
/// It may get up again after `kTossTime`.
void Toss(Brain& victim, int slowest, int fastest);
inline constexpr float kTossTime = 1.5f;

void PlayAt(ParticleEffect& effect, Vec3 position);

}  // namespace dustup
