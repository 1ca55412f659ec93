/*
 * Makes a dummy of three parts: a base that stays put, a "Looks" child that is drawn and reels,
 * and a "Target" child that takes the blows. A blow reaches the `Struck` handler, which either
 * swings the looks or, at zero health, sends their solids flying through Wreck. As the parts are
 * separate, the collider stays upright while the looks swing.
 */
#include "content/room/training_dummy.h"

#include "content/layers.h"
#include "content/room/decorations/decoration_kit.h"
#include "content/room/wreckage.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scene.h"
#include "game/economy/room/room_dummy_target.h"
#include "game/presentation/sound/sound_manager.h"

namespace dustup {
namespace {

using namespace decorations;

constexpr Color kSacking = Hex(0xF5D596);
constexpr float kReelDegrees = 50;
constexpr float kReelSeconds = 1.1f;

Model Body() {
    Model body = Torus(0.3f, 0.09f).Glossy(kSteel).At(0, 0.45f, 0).Repeated(4, {0, 0.2f, 0});
    body += Ball({0.88f, 1, 0.74f}).Matte(kSacking).Banded(kNavy, -0.72f, -0.5f).At(0, 2, 0);
    body += (Capsule({0.6f, 2.45f, 0}, {1.35f, 2.6f, -0.1f}, 0.17f).Matte(kDarkWood) +
             Ball(0.4f).Glossy(kCoral).At(1.55f, 2.68f, -0.15f))
                .Mirrored();
    // The ring lies 0.015 above the cylinder's face, which is at 0.08. Turning by -78 and not -90
    // leaves the target tilted slightly upwards.
    const Model target =
        Cylinder(0.52f, 0.16f).Matte(kCoral) + Ring(0.17f, 0.35f).Decal(kCream).At(0, 0.095f, 0);
    return body + target.Turned(-78).At(0, 2.2f, -0.68f);
}

Model Head() {
    Model head =
        Ball(0.72f).Matte(kSacking).Banded(kCoral, 0.3f, 0.5f) + Eyes(0.54f, 0.2f, {0, 0.08f, -0.56f});
    head += Capsule({-0.26f, -0.27f, -0.62f}, {0.26f, -0.27f, -0.62f}, 0.035f).Decal(kNavy);
    head += Capsule({0, -0.35f, -0.62f}, {0, -0.19f, -0.68f}, 0.028f).Decal(kNavy).Row(3, {0.17f, 0, 0});
    return head + Cone(0.13f, 0.55f).Matte(kGold).At(0, 0.62f, 0).Fanned(3, -22, 22, kForward);
}

}  // namespace

void AddTrainingDummy(Scene& scene, Vec3 position) {
    GameObject& whole = scene.Create("Training dummy", position);
    whole.Add<MeshRenderer>(Cone(1, 0.4f, 0.75f).Matte(kNavy).ToMesh());
    // The pivot is at the foot, so turning this object tips the whole figure over its base. The
    // base has a mesh of its own and so takes no part in the wreck.
    auto& looks =
        whole.CreateChild("Looks").Add<MeshRenderer>((Body() + Head().Turned(12).At(0, 3.5f, 0)).ToMesh());

    // Centred at half the collider's height of 4.2, so that it stands on the floor.
    GameObject& target = whole.CreateChild("Target", {0, 2.1f, 0});
    target.SetLayer(kPlayerLayer);
    target.Add<CylinderCollider>(1.f, 4.2f);
    auto& dummy = target.Add<RoomDummyTarget>();
    target.Add<RoomDummyTargetCollision>().dummyTarget = dummy;

    dummy.Struck.Subscribe(&dummy, [&dummy, &looks](Vec3 point) {
        if (dummy.health == 0) return Wreck(looks);

        SoundManager::instance->PlayRandomWeaponHit(point);
        // The axis is level and at right angles to the blow, so the top tips away from it: struck
        // from the -z side, the dummy leans towards +z.
        const Quat reeling = AngleAxis(kReelDegrees, LookRotation(Flat(dummy.Position() - point)) * kRight);
        // A blow may land in mid-swing. Without the cancel and the reset, the new reel would
        // compete with the old one and start from a leaning pose.
        Component::CancelTweens(looks.Owner());
        looks.Owner().SetLocalRotation(kNoRotation);
        dummy.StartTween(looks.Owner(), kReelSeconds).LocalRotateTo(reeling).With(Ease::Punch);
    });
}

}  // namespace dustup
