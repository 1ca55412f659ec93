/*
 * Turns the sound recipes into clips and puts them where they are played from: numbered resources,
 * the sound manager's named list, and sources on objects in a map. The clips for explosions and
 * giants are made at first use and then shared by all their sources. The other two functions make
 * their clips anew at each call, so they are meant for setting up.
 */
#include "content/sounds/sound_bank.h"

#include <fmt/core.h>

#include "content/sounds/sound_recipes.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr float kEffectsDecibels = -3;  ///< Leaves room for two blows at once.
constexpr float kAmbienceDecibels = -8;
constexpr float kExplosionEarshot = 70;

void InstallPool(std::string_view folder, const std::vector<SoundRecipe>& variants) {
    for (size_t i = 0; i < variants.size(); ++i) {
        // Numbers start at 1 and have no gaps: three variants become "folder/1" to "folder/3".
        Resources::Get().Add(fmt::format("{}/{}", folder, i + 1), MakeClip(variants[i]));
    }
}

const AudioClipPtr& ClipOf(Explosion kind) {
    // Indexed by the enum's value, so the order must follow `Explosion`. The first call makes all
    // three clips, whichever kind it asks for.
    static const AudioClipPtr clips[] = {MakeClip(BombSound()), MakeClip(FireballSound()),
                                         MakeClip(RocketSound())};
    return clips[static_cast<size_t>(kind)];
}

AudioSource& AddLoudSource(GameObject& object, const AudioClipPtr& clip) {
    AudioSource& source = object.Add<AudioSource>();
    source.clip = clip;
    // Fully placed in space, so that the distance counts.
    source.spatialBlend = 1;
    source.maxDistance = kExplosionEarshot;
    // Needs the clip to be set already. Doing it here spares the first play from having to load
    // it.
    AudioSystem::Get().Preload(source.clip);
    return source;
}

}  // namespace

void InstallSounds() {
    InstallPool(SoundManager::DIR_PUNCH, PunchSounds());
    InstallPool(SoundManager::DIR_SPRING_TRAP, SpringTrapSounds());
    InstallPool(SoundManager::DIR_SPRING_BOOST, SpringBoostSounds());
    InstallPool(SoundManager::DIR_FALL_GROUND, FallingGroundSounds());
    InstallPool(SoundManager::DIR_WEAPON_HIT, WeaponHitSounds());
    InstallPool(SoundManager::DIR_CHAR_THROW, ThrowSounds());
    InstallPool(SoundManager::DIR_JUICY_DEATH, JuicyDeathSounds());
}

void AddSoundManager(Scene& scene) {
    SoundManager& manager = scene.Add<SoundManager>();
    manager.soundsArray = {{.name = "Ring", .Clip = MakeClip(RingSound()), .Volume = 0.7f},
                           {.name = "Win", .Clip = MakeClip(WinSound()), .Volume = 0.7f},
                           {.name = "Acid", .Clip = MakeClip(AcidSound())},
                           {.name = "Crusher", .Clip = MakeClip(CrusherSound())},
                           {.name = "Lose", .Clip = MakeClip(LoseSound()), .Volume = 0.8f}};

    AudioMixer& mixer = manager.Owner().Add<MixerGroups>().MasterMixer;
    // Decibels are relative to full level: -3 is about 0.71 of the amplitude and -8 about 0.4.
    mixer.AddGroup("Effects", kEffectsDecibels);
    mixer.AddGroup("Ambience", kAmbienceDecibels);
}

AudioSource& AddExplosionSound(GameObject& object, Explosion kind) {
    return AddLoudSource(object, ClipOf(kind));
}

AudioSource& AddGiantSound(GameObject& object, GiantSound kind) {
    // In the order of `GiantSound`, whose value is the index.
    static const AudioClipPtr clips[] = {MakeClip(GiantThudSound()), MakeClip(GiantRoarSound())};
    return AddLoudSource(object, clips[static_cast<size_t>(kind)]);
}

}  // namespace dustup
