/*
 * Assembles the giant from parts that talk through animation events. AddTroll makes the body with
 * its agent and movement, then nests three calls: AddBody hangs the bones and returns the right
 * hand, AddClub puts the weapon in it, and BindEvents ties the clips' events to the club's
 * collider, the camera shakes, the dust and the sounds. Two more sensors go in last: one rides on
 * the giant, the other stays on the ground.
 */
#include "content/maps/giant/troll.h"

#include "content/effects/hazard_effects.h"
#include "content/maps/giant/troll_animations.h"
#include "content/maps/giant/troll_model.h"
#include "content/maps/giant/troll_skeleton.h"
#include "content/maps/kit/set_pieces/goo.h"
#include "content/sounds/sound_bank.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/cameras/virtual_camera.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/levels/attackers/troll_movement.h"
#include "game/levels/attackers/troll_triggers.h"
#include "game/levels/victims.h"
#include "game/presentation/cameras/isometric_camera.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

using namespace troll;

constexpr float kGirth = 1.9f;
constexpr float kHeight = 9;
constexpr float kArrivalDistance = 3.5f;
constexpr float kReach = 4.8f;  ///< Beyond `kArrivalDistance`, or it would stop short of its prey.
// In the giant's own space, ahead of it as it faces +z. The dust and the thud come from here and
// turn with it.
constexpr Vec3 kImpact{0, 0, 5.8f};

// Hands back the collider it was given, so the call can wrap an Add. The club, the reach and the
// ground share these settings.
template <class Shape>
Shape& AsSensor(Shape& collider) {
    collider.isTrigger = true;
    collider.meetsTriggers = false;
    return collider;
}

/// Returns the hand with the club.
GameObject& AddBody(GameObject& giant, Animator& animator) {
    auto& skin = giant.Add<SkinnedMeshRenderer>(SkinnedMesh());
    Pose standing;
    // State 0 is Idle, so putting another state first in Controller() would change this pose.
    Controller()->layers[0].states[0].clip.Sample(0, {}, standing);

    // A parent comes before its children in kBones, so its object is already in skin.bones when a
    // child needs it. The index i must mean the same bone to the skin, the animator and the enum.
    for (int i = 0; i < troll::kBoneCount; ++i) {
        const int parent = kBones[i].parent;
        // Joints are measured from between the soles but a child is placed from its parent: the
        // right forearm gets 3.8 - 2.2 = 1.6 along x, and the hips their whole height of 2.8.
        const Vec3 offset = kBones[i].joint - (parent < 0 ? kZero : kBones[parent].joint);
        GameObject& bone = (parent < 0 ? giant : *skin.bones[parent]).CreateChild("Bone", offset);
        skin.bones.push_back(bone);
        animator.BindBone(i, bone);
        bone.SetLocalRotation(standing.bones[i].rotation);  // For the map's preview, in which nothing plays.
    }
    return *skin.bones[kRightHand];
}

/// Deadly only at the foot of its swing.
Collider& AddClub(Arena& arena, GameObject& hand) {
    constexpr float kSwathe = 1.9f;
    // The grip lies 5.85 - 5.3 = 0.55 past the hand's joint, and the collider's middle another 1.6
    // along the club.
    GameObject& club = hand.CreateChild("Club", kGrip - kBones[kRightHand].joint + kForward * 1.6f);
    auto& weapon = club.Add<TrollWeapon>();
    weapon.CharacterGoo = GooPrefab();
    // An object of the scene and not of the club, so the effects don't follow the swing.
    GameObject& remains = arena.scene.Create("Remains");
    weapon.explosionVfx = AddSquashEffect(remains);
    weapon.crusherVfx = AddCrushEffect(remains);
    weapon.crusherVfx->Owner().SetLocalRotation(Euler(-90, 0, 0));

    Collider& head = AsSensor(club.Add<CapsuleCollider>(kSwathe, kClubLength + 2, kZero, Axis::Z));
    head.SetEnabled(false);
    return head;
}

// The handlers capture references to components, which outlive this call as long as the giant
// does. `play` is a local, so the handlers that use it must copy it.
void BindEvents(TrollMovement& giant, Animator& animator, Collider& club) {
    constexpr float kFootfallStrength = 14;
    GameObject& body = giant.Owner();
    ImpulseSource& impulses = body.Add<ImpulseSource>();
    ParticleEffect& dust = AddDustEffect(AddPiece(body, "Impact", {kImpact}), 3.5f);
    AudioSource& thud = AddGiantSound(dust.Owner(), GiantSound::Thud);
    AudioSource& voice = AddGiantSound(body, GiantSound::Roar);
    const auto play = [](AudioSource& source) {
        SoundManager::instance->RegisterToMixer(source, MixerGroups::SoundType::effect);
        SoundManager::instance->PlayOneShot(source);
    };

    animator.On(kFootfall, &giant, [&] { impulses.GenerateImpulse(kFootfallStrength); });
    animator.On(kClubFalls, &giant, [&] { club.SetEnabled(true); });
    animator.On(kClubLands, &giant, [&, play] {
        giant.CreateCameraShake();
        dust.Play();
        play(thud);
    });
    animator.On(kClubRests, &giant, [&] { club.SetEnabled(false); });
    animator.On(kRoarStarts, &giant, [&, play] {
        giant.OnRoarAnimationStarted();
        play(voice);
    });
    animator.On(kRoarPeaks, &giant, [&] { giant.CreateCameraShake(); });
    animator.On(kRoarEnds, &giant, [&] { giant.OnRoarAnimationFinished(); });
}

/// High enough to see over the giant's shoulders.
VirtualCamera& AddIsometricCamera(Scene& scene) {
    GameObject& object = scene.Create("Isometric camera", kZero, Euler(48, 0, 0));
    auto& rig = object.Add<IsometricCamera>();
    rig.yOffset = 27;
    rig.zOffset = 22;
    auto& shot = object.Add<VirtualCamera>();
    shot.priority = -1;
    return shot;
}

}  // namespace

void AddTroll(Arena& arena, const TrollPlan& plan) {
    Scene& scene = arena.scene;
    GameObject& giant =
        scene.Create("Giant", (plan.firstStation + plan.secondStation) / 2.f, LookRotation(kBack));
    giant.Add<RigidBody>().SetKinematic(true);
    // A capsule is placed by its middle, so half the height, 4.5, brings its lower end to the
    // soles.
    giant.Add<CapsuleCollider>(kGirth, kHeight, kUp * (kHeight / 2));

    NavAgent& agent = giant.Add<NavAgent>();
    agent.speed = kPace;
    agent.angularSpeed = 240;

    TrollMovement& movement = giant.Add<TrollMovement>();
    movement.stations = {scene.Create("Station", plan.firstStation),
                         scene.Create("Station", plan.secondStation)};
    // It halts 3.5 from its goal. The reach, a sphere of 4.8 centred 1 above the ground, still
    // spans about 4.7 at ground level.
    movement.remainingDistance = kArrivalDistance;

    Animator& animator = giant.Add<Animator>();
    animator.SetController(Controller());
    // The nesting fixes the order: the hand must exist before the club, and the club's collider
    // before the events.
    BindEvents(movement, animator, AddClub(arena, AddBody(giant, animator)));

    GameObject& reach = giant.CreateChild("Reach", kUp);
    AsSensor(reach.Add<SphereCollider>(kReach));
    reach.Add<TrollHitTrigger>();

    // Not a child of the giant, so the watched area stays put while the giant walks.
    GameObject& ground = scene.Create("Giant's ground", plan.ground.Center());
    AsSensor(ground.Add<BoxCollider>(plan.ground.Size()));
    ground.Add<TrollDetectionArea>().isometricCamera = AddIsometricCamera(scene);
}

}  // namespace dustup
