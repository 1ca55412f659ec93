/*
 * Builds a jump pad as a root with two children: the pad, which carries the mesh, the trigger and
 * the launcher, and a marker at the target. The root holds the spring that is returned to the
 * caller. The pad is turned to face the target, while all pads share one mesh that is built on
 * first use.
 */
#include "content/maps/kit/set_pieces/jump_pad.h"

#include "content/effects/hazard_effects.h"
#include "content/maps/kit/map_palette.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/levels/launchers/jump_spring.h"
#include "game/levels/launchers/spring_collision_detection.h"

namespace dustup {
namespace {

using namespace map_palette;

/// Green, like every button that means "go": a pad must never be taken for a trap.
constexpr Color kSpringGreen = Hex(0x3FDC6B);
constexpr int kSides = 20;
constexpr float kTop = 0.42f;
constexpr Vec3 kSqueezed{1.3f, 0.2f, 1.3f};

/// A fighter's capsule touches it once the feet are on the disc, which is also as near as a bot walks.
constexpr float kTriggerRadius = 0.95f;
constexpr float kTriggerHeight = 1.6f;

Model Arrows() {
    // Only the right half of the chevron is listed; the other is its mirror image.
    const Contour chevron = Symmetric({{0, 0.42f}, {0.66f, -0.14f}, {0.66f, -0.52f}, {0, 0.02f}});
    return Patch(chevron).Decal(kCream).Row(2, {0, 0, 0.66f});
}

const MeshPtr& PadMesh() {
    static const MeshPtr mesh = [] {
        const Model base = Cone(kJumpPadRadius, 0.22f, kJumpPadRadius - 0.1f, kSides).Matte(kNavy);
        // The cushion is narrower than the top of the base, 0.22 in from the rim against 0.1, so a
        // navy edge shows round it.
        const Model cushion = Cylinder(kJumpPadRadius - 0.22f, kTop, 0.12f, kSides).Standing();
        // The arrows lie 0.02 above the cushion, or they would flicker against its top.
        return (base + cushion.Glowing(kSpringGreen, 0.35f) + Arrows().At(0, kTop + 0.02f, 0.06f)).ToMesh();
    }();
    return mesh;
}

}  // namespace

JumpSpring& AddJumpPad(GameObject& parent, const JumpPadPlan& plan) {
    GameObject& root = AddPiece(parent, "Jump pad", {plan.position});
    auto& spring = root.Add<JumpSpring>();
    spring.Angle = plan.angle;

    // The way to the target serves as a local position below, since the root stands at
    // `plan.position`.
    const Vec3 way = plan.target - plan.position;
    // Flattened, so that the pad lies level however high the target is. The target must not be
    // straight above or below, as that leaves no direction to face.
    GameObject& pad = root.CreateChild("Pad", kZero, LookRotation(Flat(way)));
    // The marker hangs on the root, not on the pad, whose turn would swing it away from the
    // target.
    root.CreateChild("Target", way);
    pad.Add<MeshRenderer>(PadMesh(), Material::Shared(Shading::Prop)).castShadows = false;
    // Raised by half its height, so that the trigger stands on the ground and reaches up to 1.6.
    pad.Add<CylinderCollider>(kTriggerRadius, kTriggerHeight, kUp * (kTriggerHeight / 2)).isTrigger = true;

    auto& launcher = pad.Add<SpringCollisionDetection>();
    launcher.ThrowOnJump = plan.dropsLoad;
    launcher.normalSize = Vec3(1);
    launcher.squeezedSize = kSqueezed;
    // Also on the root, so that the pad's own turn and scale don't carry over to the effect.
    launcher.springVfx = AddSpringEffect(root);
    return spring;
}

}  // namespace dustup
