/*
 * Builds the hoop and the trap beneath it. A trigger on the floor catches a fighter and flies it,
 * shrunk, to the basket in the rim, where a kill volume awaits it. `Swish` sits on that same
 * volume, so the touch that kills also starts the show: it waits out the flight, pulls the captive
 * down through the net and then sets off the confetti and the net's recoil. `kFlightTime` ties the
 * two halves together, as the capture takes it for the flight and `Swish` for its wait.
 */
#include "content/maps/basketball/hoop.h"

#include "content/effects/hazard_effects.h"
#include "content/effects/prize_effects.h"
#include "content/maps/kit/idle_motion.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/props/sports.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/fighters/brain/brain.h"
#include "game/levels/traps/capture_tween_trigger.h"
#include "game/levels/victims.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr Vec3 kRim{0, 4.3f, 1.4f};
constexpr float kRimRadius = 1.45f;
constexpr float kNetLength = 1.9f;
// Comes to 3.25, which leaves a gap of 0.4 behind the ring for the bracket to bridge.
constexpr float kBoardZ = kRim.z + kRimRadius + 0.4f;

/// The captive overshoots the rim on its way up, and so drops in from above.
constexpr float kFlightTime = 0.9f;
constexpr Vec3 kCaptiveScale{0.55f, 0.55f, 0.55f};

/// Sits on the kill volume in the rim, and shows whoever died there dropping through the net.
class Swish : public Component, public ContactListener {
public:
    Ref<GameObject> net;
    Ref<ParticleEffect> confetti;

    void OnTriggerEnter(Collider& other) override {
        if (const Brain* captive = FighterOf(other)) StartRoutine(DropThrough(captive->Owner()));
    }

private:
    // Taken by value, because the routine goes on after `OnTriggerEnter` has returned. The captive
    // and its parent must still exist when it wakes, 0.93 seconds later in all.
    Routine DropThrough(Ref<GameObject> captive) {
        constexpr float kDropTime = 0.3f;
        // The usual back ease first passes its goal at about 37% of the time, which leaves 0.57 of
        // the 0.9 seconds. Waiting 0.63 from there outlasts the flight, so that two tweens do not
        // pull at the captive at once.
        co_await Seconds(kFlightTime * 0.7f);
        StartTween(*captive, kDropTime)
            .MoveTo(Position() + kDown * kNetLength)
            .ScaleTo(Vec3(0.2f))
            .With(Ease::InQuad);
        co_await Seconds(kDropTime);

        captive->Parent()->SetActive(false);
        confetti->Play();
        // Stretches the net at a stroke and lets it spring back to its own size, so repeated dunks
        // cannot add up.
        net->SetLocalScale({0.8f, 1.6f, 0.8f});
        StartTween(*net, 0.8f).ScaleTo(kOne).With(Ease::OutElastic);
    }
};

Model Backboard() {
    const Model lines = ChalkBox(5.5f, 2.7f) + ChalkBox(2.2f, 1.3f).At(0, 0, -0.45f);
    const Model board =
        Box({6.2f, 3.4f, 0.35f}, 0.16f).Matte(kCream) + lines.Decal(kCoral).Turned(-90).At(0, 0, -0.2f);
    const Model post = Pipe({{0, 0, 2}, {0, kRim.y + 0.8f, 2}, {0, kRim.y + 0.8f, 0.2f}}, 0.3f).Glossy(kNavy);
    const Model padding = Box({1.3f, 2.2f, 1.3f}, 0.3f).Standing().Matte(kTeal).At(0, 0, 2);
    const Model rim = Torus(kRimRadius, 0.16f).Glossy(0xFF5A2E) +
                      Box({0.7f, 0.3f, 0.5f}).Glossy(0xFF5A2E).At(0, 0, kRimRadius + 0.2f);
    return (board.At(0, kRim.y + 1.1f, 0) + post + padding).At(0, 0, kBoardZ) + rim.At(kRim);
}

/// Hangs from the origin.
Model Net() {
    const auto knot = [](float yaw, float radius, float drop) {
        return AngleAxis(yaw, kUp) * Vec3(0, -drop * kNetLength, radius * kRimRadius);
    };
    // Each cord winds through 45 degrees, an eighth of the ring. Its mirror image from the next
    // place crosses it at 22.5 degrees, where both bend, and this makes the diamonds of the mesh.
    const Model cord = Beam(knot(0, 1, 0), knot(22.5f, 0.7f, 0.45f), 0.1f, 0) +
                       Beam(knot(22.5f, 0.7f, 0.45f), knot(45, 0.58f, 1), 0.1f, 0);
    return cord.Mirrored().Around(8).Glowing(kCream, 0.5f).Outlined(0);
}

/// Half a target on the floor, with air rushing up from it.
void AddDraught(GameObject& hoop) {
    const Model rim = Ring(kHoopReach - 0.6f, kHoopReach).Decal(kGold).Patterned(Pattern::Hazard, kNavy, 1);
    AddFlooring(hoop, Disc(kHoopReach - 0.3f).Decal(kCoral) + rim.At(0, 0.02f, 0), {{0, 0.08f, 0}});

    const Model arm = Ring(0.5f, 0.85f, 0, 70) + Ring(1.3f, 1.7f, 50, 125) + Ring(2.1f, 2.45f, 110, 180);
    AddFlooring(hoop, arm.Around(3).Glowing(0xFFE9A8, 0.6f), {{0, 0.12f, 0}})
        .Add<IdleMotion>(IdleMotion::Plan{.spin = 220});

    ParticleEffect& wind = AddWindEffect(hoop.CreateChild("Draught", kZero, Euler(-80, 0, 0)), {14, 10, 1});
    wind.Owner().SetLocalScale(Vec3(0.3f));
    wind.playOnAwake = true;
    wind.UseUnscaledTime();
}

}  // namespace

void AddHoop(Arena& arena, Vec3 baseline) {
    // The bounds cover the padded foot of the post alone, so that the board and the rim do not
    // stop a captive in flight.
    AddSolid(arena.Set(), Backboard(), {baseline}, Bounds::Around({0, 2, kBoardZ + 2}, {1.3f, 4, 1.3f}));

    GameObject& hoop = arena.scene.Create("Hoop", baseline);
    AddDraught(hoop);

    // The volume spans 1.4 to 1.8 above the rim, so from 5.7 to 5.9 + 0.2 = 6.1 over the floor,
    // out of reach of those who merely walk below.
    GameObject& basket =
        AddKillVolume(AddPiece(hoop, "Basket", {kRim}), Bounds::Around(kUp * 1.6f, {1, 0.4f, 1}));
    auto& swish = basket.Add<Swish>();
    swish.net = AddFlooring(hoop, Net(), {kRim});
    swish.confetti = AddConfettiEffect(AddPiece(hoop, "Cheer", {kRim + kDown * kNetLength}));

    // A fighter's capsule touches it once the feet are well on the target.
    hoop.Add<CylinderCollider>(kHoopReach - 1.1f, 4.f, kUp * 2.f).isTrigger = true;
    auto& capture = hoop.Add<CaptureTweenTrigger>();
    capture.point = basket;
    capture.scale = kCaptiveScale;
    capture.speed = kFlightTime;
    capture.moveEase = Ease::OutBack;
}

}  // namespace dustup
