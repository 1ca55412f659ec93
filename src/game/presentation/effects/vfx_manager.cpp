/*
 * Owns or refers to the scene's effects and plays them at given positions. Each fighter's punch,
 * hit and stun effects are copies that EffectsOf makes once and keeps in `fighterEffects`, while
 * the others are shared by all callers. The helpers above the class accept a null effect and then
 * do nothing, which lets a scene leave effects unset. Breaking things in the room also pays coins,
 * through BurstCoins.
 */
#include "game/presentation/effects/vfx_manager.h"

#include "engine/base/random.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/core/round/game_events.h"
#include "game/economy/room/ui_room.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/brain/player_brain.h"
#include "game/presentation/fly_ins/global_coin_vfx.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr float kBlastTime = 0.2f;
constexpr int kFewestPieces = 30;
constexpr int kMostPieces = 49;

/// With no parent the copy is a root of the scene.
ParticleEffect* MakeCopy(const Prefab& prefab, std::string name, GameObject* parent = nullptr,
                         Vec3 offset = kZero) {
    if (!prefab) return nullptr;
    GameObject& copy = parent ? parent->SpawnChild(prefab, {offset}) : ActiveScene().Spawn(prefab);
    copy.name = std::move(name);
    // The effect may sit below the copy's top object, and it is the effect's own object that
    // PlayAt later moves.
    return copy.GetInChildren<ParticleEffect>();
}

void PlayAt(ParticleEffect* effect, Vec3 position) {
    if (!effect) return;
    effect->Owner().SetPosition(position);
    effect->Play();
}

/// One swing can strike several limbs in as many frames, and their flashes would bury the victim.
void RestartAt(ParticleEffect* effect, Vec3 position) {
    if (effect) effect->Clear();
    PlayAt(effect, position);
}

// Adds particles to those already out and clears nothing, so one shared effect can serve several
// hits in a row.
void EmitAt(ParticleEffect* effect, Vec3 position, int count) {
    if (!effect) return;
    effect->Owner().SetPosition(position);
    effect->Emit(count);
}

// From 30 to 49 pieces; the + 1 is there so that `kMostPieces` itself can be drawn.
int DrawPieceCount() { return EffectRandom().Range(kFewestPieces, kMostPieces + 1); }

AudioSource* SoundOf(const ParticleEffect* effect) { return effect ? effect->Get<AudioSource>() : nullptr; }

}  // namespace

void VfxManager::OnCreate() {
    Singleton::OnCreate();
    wpnDesVfx = MakeCopy(WeaponDestructionVfx, WeaponDestructionVfx.name, &Owner());
}

void VfxManager::OnStart() {
    if (AudioSource* boom = SoundOf(bombExplosion)) {
        SoundManager::instance->RegisterToMixer(*boom, MixerGroups::SoundType::effect);
    }
    // Making the copies at the start keeps the cost of spawning them out of the first blow. List
    // entries can be null.
    for (Brain* fighter : BrainFinder::Instance().AvailableBrains) {
        if (fighter) EffectsOf(*fighter);
    }
    // A revived player can be a new fighter that the loop above has not seen, and needs its own
    // copies.
    GameEvents::Instance().PlayerReviveEvent.Subscribe(this, &VfxManager::RegisterPlayerCloneVfx);
}

const VfxManager::FighterEffects& VfxManager::EffectsOf(Brain& fighter) {
    // An entry is kept even if its prefabs were unset, so its null effects are not tried again on
    // later calls.
    if (const FighterEffects* known = fighterEffects.Find(&fighter)) return *known;
    const std::string& name = fighter.Owner().name;
    // Punch and hit copies are roots of the scene, placed anew for each blow and left there as the
    // fighter moves on. The stun copy is a child of the head and so travels with it.
    return fighterEffects[fighter] = {
               .punch = MakeCopy(punchVfxObject, name + "_punchVfx"),
               .redHit = MakeCopy(redHitVfx, name + "_redHitVfx"),
               .stun = MakeCopy(stunVfxObject, name + "_stunVfx", &fighter.GetHeadTransform(), kStunOffset)};
}

void VfxManager::PlayPunchVfx(Brain& puncherBrain, Vec3 position) {
    RestartAt(EffectsOf(puncherBrain).punch, position);
}

void VfxManager::PlayRedHitVfx(Brain& puncherBrain, Vec3 position) {
    RestartAt(EffectsOf(puncherBrain).redHit, position);
}

void VfxManager::RestrictStunVfx(Brain& stunnedBrain, bool active, AudioSource*) {
    ParticleEffect* stun = EffectsOf(stunnedBrain).stun;
    // Play and Stop are called directly here, without the helpers, so an unset effect has to be
    // caught first.
    if (!stun) return;
    if (active) {
        stun->Play();
    } else {
        stun->Stop();
    }
}

void VfxManager::PlayWeaponDestructionVfx(Vec3 position) { PlayAt(wpnDesVfx, position); }

void VfxManager::PlayBombExplosion(Vec3 position) {
    // The volume is switched on whether or not there is an explosion effect to show, since the
    // blast does not depend on the picture.
    ActivateBombTrigger(position);
    PlayAt(bombExplosion, position);
    if (AudioSource* boom = SoundOf(bombExplosion)) SoundManager::instance->PlayOneShot(*boom);
}

void VfxManager::ActivateBombTrigger(Vec3 position) { StartRoutine(AcitvateBombTrigger(position)); }

Routine VfxManager::AcitvateBombTrigger(Vec3 position) {
    // The volume is moved while still inactive, so a blast from rest never touches what stands at
    // the previous place.
    bombTrigger->SetPosition(position);
    bombTrigger->SetActive(true);
    co_await Seconds(kBlastTime);
    bombTrigger->SetActive(false);
}

void VfxManager::PlayCrusherVfx(Vec3 position, ParticleEffect& effect) {
    // Just x and z come from the caller: for a position of (3, 9, 5) and an effect at height 1, it
    // plays at (3, 1, 5).
    PlayAt(&effect, WithY(position, effect.Position().y));
}

void VfxManager::PlayRoomSystemDestructionVfx(Vec3 position, float coins) {
    BurstCoins(position, coins);
    EmitAt(destructionVfx, position, DrawPieceCount());
}

void VfxManager::PlayDummyTargetVfx(Vec3 position, float coins) {
    BurstCoins(position, coins);
    EmitAt(dummyVfx, position, DrawPieceCount());
}

void VfxManager::PlayRoomYellowHit(Vec3 position) { EmitAt(yellowHit, position, 1); }

void VfxManager::BurstCoins(Vec3 position, float coins) {
    // The coins are stored in the frame of the blow that earned them, with the piece that it broke.
    const int count = static_cast<int>(coins);
    UIRoom::Instance().GrantCoins(count);
    // The callback only shows the arriving coins. Granting them there as well would pay them
    // twice.
    coinVfx->SpreadCoins(
        false, [](int arrived) { UIRoom::Instance().ShowCoins(arrived); }, count, position);
}

}  // namespace dustup
