#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace dustup {

class GameObject;
class ParticleEffect;

/// Fighters are jelly all the way through.
inline constexpr Color kGooColor = Hex(0xC95CFF);

/// A fighter bursting into a spray of goo along the effect's forward direction: rotors, shredders, cars.
ParticleEffect& AddCrushEffect(GameObject& parent);
/// A fighter squashed flat, with goo squirting out all round: presses and clubs.
ParticleEffect& AddSquashEffect(GameObject& parent);
/// Goo sputtering out of an engine, along the forward direction. Loops.
ParticleEffect& AddGooSprayEffect(GameObject& parent);

/// A ball of fire that turns to smoke, and shakes the camera.
ParticleEffect& AddExplosionEffect(GameObject& parent, float radius = 4);
/// A ring of dust, where something heavy lands.
ParticleEffect& AddDustEffect(GameObject& parent, float radius = 4);
/// Something plunging into water or acid of that colour.
ParticleEffect& AddSplashEffect(GameObject& parent, Color liquid);
/// The kick of a spring trap or a jump pad.
ParticleEffect& AddSpringEffect(GameObject& parent);

/// Smoke curling up out of a hole of that radius. Loops.
ParticleEffect& AddSmokeEffect(GameObject& parent, float radius = 1);
/// A column of fire, about five times as high as its radius; a small one is a torch. Loops.
ParticleEffect& AddFireEffect(GameObject& parent, float radius = 1);
/// Fire and smoke left behind by a rocket or a fireball. The fire is the effect's own layer. Loops.
ParticleEffect& AddFireTrailEffect(GameObject& parent, float radius = 0.7f);
/// A jet's exhaust, along the forward direction. Loops.
ParticleEffect& AddExhaustEffect(GameObject& parent, float radius = 1);
/// Streaks of air that blow along the forward direction from anywhere in a box of that size. Loops.
ParticleEffect& AddWindEffect(GameObject& parent, Vec3 box);

/// A burning fuse. Loops.
ParticleEffect& AddFuseEffect(GameObject& parent);
/// Level rings that pulse out to a blast's reach. Loops.
ParticleEffect& AddBlastRadiusEffect(GameObject& parent, float radius);
/// A mark on the floor that fills up in the `seconds` before something lands on it.
ParticleEffect& AddWarningEffect(GameObject& parent, float radius, float seconds);

}  // namespace dustup
