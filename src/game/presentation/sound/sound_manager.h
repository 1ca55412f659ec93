#pragma once

#include <string_view>
#include <vector>

#include "game/core/persistent_manager.h"
#include "game/presentation/sound/clip_pool.h"
#include "game/presentation/sound/mixer_groups.h"
#include "game/presentation/sound/sound_source.h"
#include "game/presentation/sound/sounds.h"

namespace dustup {

class AudioListener;
class Brain;

/// Plays every sound of the game, and keeps the listener on the player. Its object also holds `MixerGroups`.
/// A name, an index or a pool that has no clip plays nothing.
class SoundManager : public PersistentManager<SoundManager> {
public:
    /// The stored switch: 1, or missing, for on.
    static constexpr std::string_view SOUND = "SOUND";

    static constexpr std::string_view DIR_PUNCH = "_SFX/GamePunch";
    static constexpr std::string_view DIR_SPRING_TRAP = "_SFX/SpringTrap";
    static constexpr std::string_view DIR_SPRING_BOOST = "_SFX/SpringBoost";
    static constexpr std::string_view DIR_FALL_GROUND = "_SFX/FallingGround";
    static constexpr std::string_view DIR_WEAPON_HIT = "_SFX/WeaponHit";
    static constexpr std::string_view DIR_CHAR_THROW = "_SFX/CharacterThrow";
    static constexpr std::string_view DIR_JUICY_DEATH = "_SFX/JuicyDeath";

    /// The rows of the table that are played by their index.
    static constexpr int kAcidSound = 2;
    static constexpr int kCrusherSound = 3;

    std::vector<Sounds> soundsArray;
    Ref<dustup::MixerGroups> MixerGroups;

    /// Makes the subscriber's source a positional effect. Its volume, pitch and clip stay as they are.
    void AcceptSubscribtion(ISoundSource& subscriber);
    void RegisterToMixer(AudioSource& source, dustup::MixerGroups::SoundType type);

    /// Switches all sound on or off, without storing that.
    void RestrictSounds(bool active);

    /// Plays a row of the table from its start, the same everywhere.
    void Play(std::string_view name);

    // These play over whatever the source is playing already.
    void PlayOneShot(AudioSource& source);
    void PlayOneShot(AudioSource& source, int soundIndex);
    void PlayRandomPunch(AudioSource& source) { source.PlayOneShot(punchClipPool.Next()); }
    void PlayRandomSpringTrap(AudioSource& source) { source.PlayOneShot(springTrapPool.Any()); }
    void PlayRandomSpringBoost(AudioSource& source) { source.PlayOneShot(springBoostPool.Any()); }
    void PlayRandomFallingGround(AudioSource& source) { source.PlayOneShot(fallGroundPool.Any()); }

    void PlayRandomWeaponHit(Vec3 position);
    void PlayCharThrow(Vec3 position);
    /// A death during the sound of another is silent.
    void PlayJuicyDeath(Vec3 position);

    /// Moves the listener to the player's new body.
    void OnPlayerRevive(Brain& player);

private:
    void OnFirstCopy() override;
    void InitOnApplicationStart();
    void InitializeSfxPools();
    void InitOnLevelLoad();
    AudioSource& CreateAudioSource(std::string name, float volume);
    void MakePositional(AudioSource& source);

    ClipPool punchClipPool;
    ClipPool springTrapPool;
    ClipPool springBoostPool;
    ClipPool fallGroundPool;
    ClipPool weaponHitPool;
    ClipPool charThrowPool;
    ClipPool juicyDeathPool;

    Ref<AudioSource> weaponHitSource;
    Ref<AudioSource> charThrowSource;
    Ref<AudioSource> juicyDeathSource;
    Ref<AudioListener> currentListener;
};

}  // namespace dustup
