/*
 * Builds a press that slams down on a marked anvil at a steady beat. The frame and the anvil are
 * fixed, while the head is a kinematic body with a trigger, moved by `PressingHydraulic`.
 * `PressCues` does not listen to the press: it runs timers of its own on the same constants, so
 * the two agree only while both use `kInterval` and `kFallTime` and start together.
 */
#include "content/maps/ship/deck_press.h"

#include "content/effects/hazard_effects.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/set_pieces/goo.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/levels/traps/pressing_hydraulic.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Vec3 kHead{5.4f, 2, 4.6f};
constexpr float kLift = 4.5f;  ///< Just clear of a fighter's head.
// The guard is 1.5 deep about this line, so it clears the back of the head by 0.25.
constexpr float kFrameBack = kHead.z / 2 + 1;
constexpr float kFrameHeight = kLift + kHead.y + 1;

constexpr float kInterval = 3.6f;
constexpr float kFallTime = 0.22f;
constexpr float kWarningTime = 1.1f;

/// Reddens the anvil before each blow, and raises dust with it.
class PressCues : public Component {
public:
    // Neither effect is checked before it plays, so `AddDeckPress` has to set both before the
    // first warning.
    Ref<ParticleEffect> warning;
    Ref<ParticleEffect> dust;

    void OnStart() override {
        // The first blow lands at 3.6 + 0.22 = 3.82 and its warning comes 1.1 earlier, at 2.72;
        // both then repeat every 3.6. The warning time must stay below 3.82, or this delay turns
        // negative.
        CallRepeatedly(kInterval + kFallTime - kWarningTime, kInterval, &PressCues::Warn);
        CallRepeatedly(kInterval + kFallTime, kInterval, &PressCues::Thud);
    }

private:
    void Warn() { warning->Play(); }
    void Thud() { dust->Play(); }
};

Model Scowl() {
    const Model eye = Cylinder(0.46f, 0.12f, 0, 14).Glowing(kCream, 0.5f).Outlined(0).Turned(90) +
                      Cylinder(0.2f, 0.12f, 0, 10).Decal(kNavy).Turned(90).At(-0.1f, -0.1f, -0.05f);
    const Model brow = Box({1.4f, 0.34f, 0.2f}, 0.05f).Matte(kNavy).Turned(0, 0, 18).At(0, 0.38f, -0.1f);
    return (eye + brow).At(1.05f, 0, 0).Mirrored();
}

Model Head() {
    constexpr float kToothLength = 0.55f;
    // The body starts above the teeth, so head and teeth together are exactly `kHead.y` high and
    // the tips touch the floor at the bottom of the stroke.
    Model head = Box(kHead - kUp * kToothLength, 0.18f).Standing(kToothLength).Glossy(kCoral, 0.4f);
    // The extra 0.1 sinks into the body, so no gap shows.
    const Model tooth = Cone(0.42f, kToothLength + 0.1f, 0.06f, 6).Matte(kCream).Turned(180).Standing();
    head += tooth.Row(6, {0.88f, 0, 0}).At(0, 0, 0.45f - kHead.z / 2);
    head += tooth.Row(2, {0, 0, 1.6f}).At(kHead.x / 2 - 0.5f, 0, 0.3f).Mirrored();
    head += Scowl().At(0, 1.22f, -kHead.z / 2);
    const Model lid = Box({kHead.x - 0.7f, 0.2f, kHead.z - 0.7f}, 0.06f).At(0, kHead.y, 0);
    head += lid.Matte(kGold).Patterned(Pattern::Hazard, kNavy, 1.3f);
    // With the head down the rod ends at 7.7, still inside the ram, which spans 6.65 to 8.35. A
    // longer lift lengthens it too, as `kLift` is part of its length.
    head += Cylinder(0.5f, kLift + 1.2f, 0, 12).Standing(kHead.y).Glossy(kSteel);
    return head + Dome(0.55f, 10).Glowing(kCoral).At(0, kHead.y + kLift + 1.2f, 0);
}

Model Frame() {
    const Vec3 shoulder(2.1f, kFrameHeight, kFrameBack);
    Model leg = Box({1.2f, kFrameHeight + 0.6f, 1.2f}, 0.15f).Standing().At(Flat(shoulder));
    leg += Beam(shoulder, {0.6f, kFrameHeight, 0}, 0.9f, 0.12f);
    const Model ram = Cylinder(1.15f, 1.7f, 0.15f, 16).Glossy(kNavy, 0.5f).Banded(kGold, -0.2f, 0.2f);
    const Model guard = Box({kHead.x + 0.8f, 2.4f, 1.5f}, 0.12f).Standing().At(0, 0, kFrameBack);
    return leg.Matte(kGold).Mirrored() + ram.At(0, kFrameHeight, 0) + guard.Matte(kNavy);
}

Model Anvil() {
    const Model border =
        Plate(kHead.x + 1.3f, kHead.z + 1.3f).Decal(kGold).Patterned(Pattern::Hazard, kNavy, 1.1f);
    const Model plate = Plate(kHead.x, kHead.z).Decal(0x6F76B8).Patterned(Pattern::Dots, 0x5E64A6, 0.7f);
    return border.At(0, 0.015f, 0) + plate.At(0, 0.03f, 0);
}

}  // namespace

void AddDeckPress(Arena& arena, Vec3 position) {
    AddFlooring(arena.Set(), Anvil(), {position});
    // Only the guard at the back and the legs beside it are solid; the beams overhead are not.
    AddSolid(arena.Set(), Frame(), {position},
             Bounds::Around({0, kFrameHeight / 2, kFrameBack}, {kHead.x + 0.8f, kFrameHeight, 1.5f}));

    // The origin is the head's underside, so at `position` it rests on the floor.
    GameObject& head = arena.scene.Create("Press", position);
    AddProp(head, Head());
    head.Add<RigidBody>().SetKinematic(true);
    // Whoever only brushes its edge gets away.
    head.Add<BoxCollider>(kHead - Vec3(1, 0, 1), kUp * (kHead.y / 2)).isTrigger = true;

    auto& press = head.Add<PressingHydraulic>();
    press.TopPos = position + kUp * kLift;
    press.interval = kInterval;
    press.pressDownTime = kFallTime;
    // Fall and lift take 1.32 together. Keep that below the interval, or one stroke runs into the
    // next.
    press.liftUpTime = 1.1f;
    press.moveUpType = Ease::InOutCubic;
    AddGoo(arena, press);

    // On an object of its own and not on the head, so that the warning stays on the anvil while
    // the head moves.
    auto& cues = arena.scene.Create("Press cues", position).Add<PressCues>();
    cues.warning = AddWarningEffect(cues.Owner(), kHead.x / 2 + 0.3f, kWarningTime);
    cues.dust = press.dustVfx;
}

}  // namespace dustup
