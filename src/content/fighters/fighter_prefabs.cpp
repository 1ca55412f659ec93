/*
 * Turns bare top objects into playable fighters, bots and the legless bodies that acid leaves. A
 * prefab holds a function that builds the ragdoll first and then adds rules to it, since the
 * components need the rig's objects. Whole fighters go through `BuildFighter`, which wires the
 * puppet's balance events to a brain; half bodies go through `BuildHalfBody`, where
 * `CharacterHalfControls` takes those events instead. The prefabs then add what sets the player
 * and the bots apart, such as movement and get-up delays.
 */
#include "content/fighters/fighter_prefabs.h"

#include "content/effects/fight_effects.h"
#include "content/fighters/ground_mark.h"
#include "content/layers.h"
#include "content/screens/kit/theme.h"
#include "content/skins/fighter_body.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ui/text.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_half_move.h"
#include "game/fighters/ai/ai_move_truck.h"
#include "game/fighters/ai/ai_navmesh_move.h"
#include "game/fighters/ai/ai_phsysical_move.h"
#include "game/fighters/ai/ai_runtime.h"
#include "game/fighters/brain/ai_blink_death.h"
#include "game/fighters/brain/ai_brain.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/brain/mass_control.h"
#include "game/fighters/brain/player_brain.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/fighters/combat/hand_physics.h"
#include "game/fighters/combat/pick_up_physics.h"
#include "game/fighters/locomotion/body_language.h"
#include "game/fighters/locomotion/character_animator.h"
#include "game/fighters/locomotion/character_half_controls.h"
#include "game/fighters/locomotion/player_half_move.h"
#include "game/fighters/locomotion/player_move.h"
#include "game/presentation/cameras/look_at_camera.h"
#include "game/presentation/effects/burn_vfx_setup.h"
#include "game/presentation/effects/drawn_slide.h"

namespace dustup {
namespace {

constexpr float kPunchZoneRadius = 3;
// In the character's own space: 1.2 above the soles and 0.6 in front.
constexpr Vec3 kGrabSensor{0, 1.2f, 0.6f};

/// Seconds that a knocked-out fighter lies. A bot takes longer each time, until it no longer beats the count
/// of ten.
constexpr float kPlayerGetUpDelay = 2.5f;
constexpr float kBotGetUpDelay = 5.5f;
constexpr float kBotGetUpDelayGrowth = 5;

/// A bot throws about one punch to the player's two, so that the player can take on a pair of them.
constexpr float kBotWindUpSpeed = 0.36f;

constexpr float kHalfBodyCrawlSpeed = 2;
// One unit above the top of the half body's controller, which is 3.2 tall.
constexpr float kHalfBodyCountdownHeight = 4.2f;
constexpr TextStyle kCountdownStyle{.size = 1.6f, .outline = 0.1f, .outlineColor = kit::kInk};

// The part that whole and half bodies share: the ragdoll, the markers on pelvis, head and handle,
// and the visible body. Half bodies have these bones too, so no lookup here can meet a missing
// leg.
FighterRig BuildMarkedRig(GameObject& top, Physique physique) {
    const FighterRig rig = BuildFighterRig(top, physique);
    rig.BoneObject(Bone::Pelvis).Add<PelvisFinder>();
    rig.BoneObject(Bone::Head).Add<HeadFinder>();
    rig.handle.Add<GrabHandleFinder>();
    rig.character.Add<GrabbableObject>();
    AddFighterBody(rig);
    return rig;
}

void AddSenses(GameObject& character) {
    character.Add<CharacterTriggers>();
    // Centred at half the fighter's height, so at 2, the sphere spans heights from -1 to 5. As a
    // trigger it notices bodies without pushing them.
    SphereCollider& punchZone = character.Add<SphereCollider>(kPunchZoneRadius, kUp * (kFighterHeight / 2));
    punchZone.isTrigger = true;
    punchZone.meetsTriggers = false;
    // The mask leaves out the layer of the body parts, so a fighter is picked up by its character
    // object and not by a single limb.
    character.CreateChild("GrabSensor", kGrabSensor).Add<PickUpPhysics>().PickUpMask =
        LayerMask::Of(kCharacterLayer, kPropLayer);
}

// `BrainType` must derive from `Brain`. The physique must be `Male` or `Female`: the loop over the
// bones dereferences all of them, and a half body has null legs.
template <class BrainType>
FighterRig BuildFighter(GameObject& top, Physique physique) {
    const FighterRig rig = BuildMarkedRig(top, physique);
    top.tag = BrainFinder::CHAR_ROOT;
    top.Add<MassControl>();
    top.Add<DrawnSlide>();

    // The brain comes before the subscriptions and the muscles' `myBrain`, as they all refer to
    // it.
    Brain& brain = rig.character.Add<BrainType>();
    brain.Female = physique == Physique::Female;
    rig.puppet.onLoseBalance.Subscribe(&brain, &Brain::OnBalanceLose);
    rig.puppet.onGetUp.Subscribe(&brain, &Brain::OnStartGetUp);
    rig.puppet.onRegainBalance.Subscribe(&brain, &Brain::OnRegainBalance);

    for (GameObject* bone : rig.bones) bone->Add<MuscleCollision>().myBrain = brain;
    rig.BoneObject(Bone::LeftFist).Add<LeftHandFinder>();
    rig.BoneObject(Bone::RightFist).Add<RightHandFinder>();

    AddSenses(rig.character);
    rig.character.Add<CharacterGrab>();
    rig.character.Add<CharacterAnimator>();
    rig.character.Add<BodyLanguage>();
    // `Owner()` here is the burn effect's object, so the setup sits beside the particles.
    AddBurnEffect(rig.character).Owner().Add<BurnVfxSetup>();
    return rig;
}

// The two navmesh strategies get a `NavAgent` ahead of the mover; the physical and truck ones do
// without.
void AddSteering(GameObject& character, BotSteering steering) {
    switch (steering) {
        case BotSteering::Navigation:
            character.Add<NavAgent>();
            character.Add<AiNavmeshMove>();
            break;
        case BotSteering::SimpleNavigation:
            character.Add<NavAgent>();
            character.Add<AiMoveNavmeshSimple>();
            break;
        case BotSteering::Physical: character.Add<AiPhsysicalMove>(); break;
        case BotSteering::Truck: character.Add<AiMoveTruck>(); break;
    }
}

// A half body has no brain, senses or grab. It listens for losing and regaining balance, but not
// for getting up.
CharacterHalfControls& BuildHalfBody(GameObject& top) {
    const FighterRig rig = BuildMarkedRig(top, Physique::Half);
    CharacterHalfControls& controls = rig.character.Add<CharacterHalfControls>();
    // The controls keep the number, so that they can write the remaining time into it.
    controls.DeathTimer = AddCountdown(rig.character, kHalfBodyCountdownHeight);
    rig.puppet.onLoseBalance.Subscribe(&controls, &CharacterHalfControls::OnBalanceLose);
    rig.puppet.onRegainBalance.Subscribe(&controls, &CharacterHalfControls::OnRegainBalance);
    return controls;
}

}  // namespace

Prefab PlayerPrefab(Physique physique) {
    // The physique is captured by value, because the prefab may run long after this call has
    // returned.
    return {"Player", [physique](GameObject& top) {
                const FighterRig rig = BuildFighter<PlayerBrain>(top, physique);
                rig.puppet.getUpDelay = kPlayerGetUpDelay;
                // `Require` counts on `BuildFighter` having added the triggers through
                // `AddSenses`.
                rig.character.Require<CharacterTriggers>().OnPlayerEvent = true;
                rig.character.Add<PlayerMove>();
                AddGroundMark(rig, true);
            }};
}

Prefab BotPrefab(const BotOptions& options) {
    // Copies the options. A reference could outlive them, above all the temporary that the default
    // argument makes.
    return {"Bot", [options](GameObject& top) {
                const FighterRig rig = BuildFighter<AiBrain>(top, options.physique);
                rig.puppet.getUpDelay = kBotGetUpDelay;
                rig.puppet.getUpDelayGrowth = kBotGetUpDelayGrowth;
                // `BodyLanguage` is already there from `BuildFighter`, so the slower wind-up must
                // be set after that call.
                rig.character.Require<BodyLanguage>().windUpSpeed = kBotWindUpSpeed;
                top.Add<AiBlinkDeath>();
                rig.character.Add<AiActions>();
                AddSteering(rig.character, options.steering);
                AddGroundMark(rig, false);
                if (options.reserve) rig.character.Add<AiRuntime>();
            }};
}

// The height is measured from the character's origin, at the soles. The number gets a child object
// of its own, so turning it to the camera leaves the character's rotation alone.
Text& AddCountdown(GameObject& character, float height) {
    Text& number = character.CreateChild("Countdown", kUp * height).Add<WorldText>();
    number.style = kCountdownStyle;
    number.Owner().Add<LookAtCamera>();
    return number;
}

Prefab PlayerHalfPrefab() {
    return {"PlayerHalf", [](GameObject& top) {
                CharacterHalfControls& controls = BuildHalfBody(top);
                controls.PlayerCharacter = true;
                // The owner of the controls is the character object, which is where the mover
                // belongs.
                controls.Owner().Add<PlayerHalfMove>();
            }};
}

Prefab BotHalfPrefab() {
    return {"BotHalf", [](GameObject& top) {
                GameObject& character = BuildHalfBody(top).Owner();
                character.Add<NavAgent>().speed = kHalfBodyCrawlSpeed;
                character.Add<AiHalfMove>();
            }};
}

}  // namespace dustup
