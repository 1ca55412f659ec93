#pragma once

#include "engine/base/lists.h"
#include "game/core/singleton.h"

namespace dustup {

class AudioSource;
class Brain;
class GlobalCoinVfx;
class ParticleEffect;

/// Plays the scene's effects for whoever asks. An effect that the scene has not set is left out.
class VfxManager : public QuarnUtility::Singleton<VfxManager> {
public:
    /// Where a stun effect's top object sits on a head.
    static constexpr Vec3 kStunOffset{-2, 0, 0};

    // Each has a particle effect in it. Every fighter gets its own copy of the first three.
    Prefab punchVfxObject;
    Prefab redHitVfx;
    Prefab stunVfxObject;
    Prefab WeaponDestructionVfx;

    Ref<ParticleEffect> bombExplosion;  ///< May carry an audio source.
    Ref<GameObject> bombTrigger;        ///< The blast's volume, inactive at rest.

    // Only in the room.
    Ref<ParticleEffect> destructionVfx;
    Ref<ParticleEffect> dummyVfx;
    Ref<ParticleEffect> yellowHit;
    Ref<GlobalCoinVfx> coinVfx;

    void PlayPunchVfx(Brain& puncherBrain, Vec3 position);
    void PlayRedHitVfx(Brain& puncherBrain, Vec3 position);
    /// Starts or stops the stars round a fighter's head. They make no sound.
    void RestrictStunVfx(Brain& stunnedBrain, bool active, AudioSource* source = nullptr);
    void PlayWeaponDestructionVfx(Vec3 position);

    void PlayBombExplosion(Vec3 position);
    /// The blast alone. There is one volume, so a second blast takes it from the first.
    void ActivateBombTrigger(Vec3 position);
    /// The effect keeps its own height.
    void PlayCrusherVfx(Vec3 position, ParticleEffect& effect);

    /// These two grant the whole coins at once, and fly them to the room's counter, which counts up as they
    /// arrive.
    void PlayRoomSystemDestructionVfx(Vec3 position, float coins);
    void PlayDummyTargetVfx(Vec3 position, float coins);
    void PlayRoomYellowHit(Vec3 position);

    /// Makes a fighter's effects now, rather than at their first use.
    void RegisterPlayerCloneVfx(Brain& cloneBrain) { EffectsOf(cloneBrain); }

    void OnCreate() override;
    void OnStart() override;

private:
    struct FighterEffects {
        Ref<ParticleEffect> punch;
        Ref<ParticleEffect> redHit;
        Ref<ParticleEffect> stun;
    };

    const FighterEffects& EffectsOf(Brain& fighter);
    Routine AcitvateBombTrigger(Vec3 position);
    void BurstCoins(Vec3 position, float coins);

    Ref<ParticleEffect> wpnDesVfx;
    RefMap<Brain, FighterEffects> fighterEffects;
};

}  // namespace dustup
