#pragma once

namespace dustup {

class GameObject;
class ParticleEffect;

// Here and in this folder's other headers, each function makes a new child of `parent` and returns its
// effect, which waits to be played.

ParticleEffect& AddPunchEffect(GameObject& parent);
/// A weapon's strike, or the slam of a carried body.
ParticleEffect& AddRedHitEffect(GameObject& parent);
/// Stars that circle above the object until stopped.
ParticleEffect& AddStunEffect(GameObject& parent);
/// The cloud in which a weapon appears or breaks.
ParticleEffect& AddPoofEffect(GameObject& parent);
/// Flames for `BurnVfxSetup`, with their sparks on the first child. Loops.
ParticleEffect& AddBurnEffect(GameObject& parent);
/// Twinkles about something golden of that radius. Loops, and plays by itself.
ParticleEffect& AddGlintEffect(GameObject& parent, float radius);

}  // namespace dustup
