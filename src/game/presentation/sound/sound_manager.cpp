/*
 * Sounds take two routes here. Table rows each get a source on the manager's own object and are
 * started by name, while pooled clips go through a caller's source or one of three child sources
 * that are moved to the event. The sources are made once, on the first copy, and outlive scene
 * changes with it. What belongs to a scene, the listener and the revive subscription, is set up
 * again after each load that has a player.
 */
#include "game/presentation/sound/sound_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/lists.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/player_brain.h"

namespace dustup {
namespace {

constexpr float kEarshot = 20;
constexpr float kThrowVolume = 0.5f;

// One source serves all calls for its kind of event, so it is moved first and then plays the clip
// from there.
void PlayAt(AudioSource& source, Vec3 position, const AudioClipPtr& clip) {
    source.Owner().SetPosition(position);
    source.PlayOneShot(clip);
}

}  // namespace

void SoundManager::OnFirstCopy() {
    InitOnApplicationStart();
    World::Get().sceneLoaded.Subscribe(this, [this](Scene&) { InitOnLevelLoad(); });
}

void SoundManager::InitOnApplicationStart() {
    // This comes first, because the loop and the positional sources below are routed through it.
    MixerGroups = Require<dustup::MixerGroups>();
    for (Sounds& sound : soundsArray) {
        AudioSource& source = Owner().Add<AudioSource>();
        // `Play` reaches the row's source through this reference.
        sound.Source = source;
        source.clip = sound.Clip;
        source.volume = sound.Volume;
        source.pitch = sound.Pitch;
        source.playOnAwake = sound.PlayOnAwake;
        source.loop = sound.loop;
        RegisterToMixer(source, MixerGroups::SoundType::effect);
        AudioSystem::Get().Preload(sound.Clip);
    }

    InitializeSfxPools();
    weaponHitSource = CreateAudioSource("weaponHitSourceObj", 1);
    charThrowSource = CreateAudioSource("charThrowSourceObj", kThrowVolume);
    juicyDeathSource = CreateAudioSource("juicyDeathSourceObj", 1);
}

void SoundManager::InitializeSfxPools() {
    punchClipPool.Load(DIR_PUNCH);
    springTrapPool.Load(DIR_SPRING_TRAP);
    springBoostPool.Load(DIR_SPRING_BOOST);
    fallGroundPool.Load(DIR_FALL_GROUND);
    weaponHitPool.Load(DIR_WEAPON_HIT);
    charThrowPool.Load(DIR_CHAR_THROW);
    juicyDeathPool.Load(DIR_JUICY_DEATH);
}

AudioSource& SoundManager::CreateAudioSource(std::string name, float volume) {
    AudioSource& source = Owner().CreateChild(std::move(name)).Add<AudioSource>();
    source.volume = volume;
    MakePositional(source);
    return source;
}

// Only sources that pass through here fade with distance. The table's sources skip it and so are
// not tied to a place.
void SoundManager::MakePositional(AudioSource& source) {
    source.spatialBlend = 1;
    source.maxDistance = kEarshot;
    RegisterToMixer(source, MixerGroups::SoundType::effect);
}

void SoundManager::InitOnLevelLoad() {
    PlayerBrain* player = FindInScene<PlayerBrain>();
    // A scene without a player, such as a menu, keeps its own listener and the current mixer
    // setting.
    if (!player) return;

    // The scene's listener has to go before the player gets one, as a search made afterwards could
    // find the player's.
    if (AudioListener* camerasEars = FindInScene<AudioListener>()) camerasEars->Destroy();
    OnPlayerRevive(*player);
    GameEvents::Instance().PlayerReviveEvent.Subscribe(this, &SoundManager::OnPlayerRevive);
    // Applies the stored switch, with a missing value read as 1.
    RestrictSounds(Prefs::Get().GetInt(SOUND, 1) == 1);
}

// The old listener goes before the new one is added, so that the manager keeps no more than one of
// its own.
void SoundManager::OnPlayerRevive(Brain& player) {
    if (currentListener) currentListener->Destroy();
    currentListener = player.Owner().Add<AudioListener>();
}

void SoundManager::AcceptSubscribtion(ISoundSource& subscriber) { MakePositional(*subscriber.source); }

void SoundManager::RegisterToMixer(AudioSource& source, dustup::MixerGroups::SoundType type) {
    MixerGroups->SetMixer(type, source);
}

void SoundManager::RestrictSounds(bool active) { MixerGroups->RestrictMaster(active); }

void SoundManager::Play(std::string_view name) {
    // With duplicate names, the first row wins.
    const auto found = std::find_if(soundsArray.begin(), soundsArray.end(),
                                    [name](const Sounds& sound) { return sound.name == name; });
    if (found != soundsArray.end()) found->Source->Play();
}

void SoundManager::PlayOneShot(AudioSource& source) { source.PlayOneShot(source.clip); }

void SoundManager::PlayOneShot(AudioSource& source, int soundIndex) {
    // An index outside the table is ignored: `kCrusherSound`, which is 3, needs at least four
    // rows.
    if (soundIndex >= 0 && soundIndex < Count(soundsArray)) source.PlayOneShot(soundsArray[soundIndex].Clip);
}

void SoundManager::PlayRandomWeaponHit(Vec3 position) {
    PlayAt(*weaponHitSource, position, weaponHitPool.Next());
}

void SoundManager::PlayCharThrow(Vec3 position) { PlayAt(*charThrowSource, position, charThrowPool.Any()); }

void SoundManager::PlayJuicyDeath(Vec3 position) {
    // Checked before `PlayAt`, so that a sound still running is not moved to the new death either.
    if (juicyDeathSource && !juicyDeathSource->IsPlaying())
        PlayAt(*juicyDeathSource, position, juicyDeathPool.Any());
}

}  // namespace dustup
