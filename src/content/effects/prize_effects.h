#pragma once

namespace dustup {

class GameObject;
class ParticleEffect;

/// Scale an effect's object by this when it rides on a canvas.
inline constexpr float kCanvasEffectScale = 80;

// These play in real time, as the game may be paused behind them.

/// A cannon's worth of confetti, shot upwards: goals, mystery boxes, wins.
ParticleEffect& AddConfettiEffect(GameObject& parent);
ParticleEffect& AddGoldConfettiEffect(GameObject& parent);
/// Two seconds of confetti that flutters down from a line of that width, travelling with its object.
ParticleEffect& AddConfettiRainEffect(GameObject& parent, float width);
/// A flash on the effect itself, a ring on its first child, and stars: something is unlocked.
ParticleEffect& AddUnlockEffect(GameObject& parent);
/// Stars that float up from a button; meant for `Emit`.
ParticleEffect& AddUpgradeEffect(GameObject& parent);

// The room's effects, all meant for `Emit`.

ParticleEffect& AddDebrisEffect(GameObject& parent);
ParticleEffect& AddStuffingEffect(GameObject& parent);
ParticleEffect& AddGlassEffect(GameObject& parent);
ParticleEffect& AddYellowHitEffect(GameObject& parent);

}  // namespace dustup
