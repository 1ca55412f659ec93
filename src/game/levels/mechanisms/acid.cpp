/*
 * Swaps split fighters for half bodies, splashes at the surface and scrolls the acid. Both swaps
 * go through BringIn, which places, wakes and dresses a half; the player's half then becomes the
 * camera's target, while a bot's is handed the bot's brain. OnStart must have filled the map
 * before a bot's half can be found.
 */
#include "game/levels/mechanisms/acid.h"

#include "engine/graphics/particles/particle_effect.h"
#include "game/economy/skins/skin_picker.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/locomotion/character_half_controls.h"
#include "game/levels/scenery/background_roller.h"
#include "game/levels/victims.h"
#include "game/presentation/cameras/follow_camera.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

constexpr float kSplashHeight = 0.6f;

CharacterHalfControls& BringIn(GameObject& half, const Brain& fighter, Vec3 position) {
    // Moved before it is activated, so that it does not show at its old place first.
    half.SetPosition(position);
    half.SetActive(true);
    GameObject& head = half.GetInChildren<HeadFinder>()->Owner();
    SkinPicker::ApplySkinOnHalfChar(half, fighter, head, fighter.GetHeadTransform());
    return *half.GetInChildren<CharacterHalfControls>();
}

}  // namespace

void AcidFunctionallity::OnStart() {
    if (AiBrain1) BrainToHalfDictionary[*AiBrain1] = Ai1HalfObject;
    if (AiBrain2) BrainToHalfDictionary[*AiBrain2] = Ai2HalfObject;
}

void AcidFunctionallity::ActivatePlayerHalf(Vec3 position) {
    const Brain& player = *BrainFinder::Instance().GetPlayerBrain();
    PlayerFollowCamera->target = BringIn(*PlayerHalfObject, player, position).Owner();
}

void AcidFunctionallity::ActivateAiHalf(Brain& bot) {
    const Ref<GameObject>* half = BrainToHalfDictionary.Find(&bot);
    // The lookup gives null for a bot that is not in the map, and an empty reference for one that
    // was listed without a half. Both cases end in the `else`.
    if (half && *half) {
        BringIn(**half, bot, bot.Position()).myAiBrain = bot.As<AiBrain>();
    } else {
        bot.SetDead(true);
    }
    bot.FighterRoot().SetActive(false);
}

void AcidWaterPlane::OnCreate() {
    // The sound gets an object of its own because it is moved to each splash, while the plane has
    // to stay put.
    source = Owner().CreateChild("WaterSoundSource").Add<AudioSource>();
    SoundingPiece::OnCreate();
}

void AcidWaterPlane::OnTriggerEnter(Collider& other) {
    if (!FighterOf(other)) return;

    GameObject& splash = vfx->Owner();
    splash.SetPosition(WithY(other.Position(), Position().y));
    // The line above finds the spot in world space; this one then replaces the local height alone.
    splash.SetLocalPosition(WithY(splash.LocalPosition(), kSplashHeight));
    vfx->Play();
    source->Owner().SetPosition(splash.Position());
    SoundManager::instance->PlayOneShot(*source, SoundManager::kAcidSound);
}

void AcidTextureScroll::Update() {
    AcidMaterial->SetTextureOffset("_MainTex", {ScrolledSoFar(xSpeed), ScrolledSoFar(ySpeed)});
}

}  // namespace dustup
