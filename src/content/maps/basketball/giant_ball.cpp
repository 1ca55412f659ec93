#include "content/maps/basketball/giant_ball.h"

#include "content/effects/hazard_effects.h"
#include "content/maps/kit/map_palette.h"
#include "content/maps/kit/set_pieces/goo.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "game/levels/traps/pressing_hydraulic.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr float kRadius = 2.9f;
constexpr float kScale = 30;  ///< At which the press keeps a ball.
/// Smaller than the ball, so that only those whose feet are on the mark are squashed.
constexpr float kTriggerRadius = 2.1f;
constexpr float kTop = 27;

constexpr float kInterval = 3.6f;
constexpr float kRiseTime = 1.3f;
constexpr float kFallTime = 1;
constexpr float kWarningTime = 1.6f;

/// Fills the mark on the floor, in step with each fall.
class FallWarning : public Component {
public:
    Ref<ParticleEffect> mark;

    void OnStart() override {
        CallRepeatedly(kInterval + kFallTime - kWarningTime, kInterval, &FallWarning::Warn);
    }

private:
    void Warn() { mark->Play(); }
};

Model Basketball() {
    constexpr Color kSeam = Hex(0x5A2440);
    constexpr float kHalfSeam = 0.08f;
    Model ball = Ball(kRadius, 24).Glossy(0xFF8A1E, 0.4f);
    ball = ball.Banded(kSeam, -kHalfSeam, kHalfSeam).Banded(kSeam, -kHalfSeam, kHalfSeam, kRight);
    for (const Vec3& side : {kLeft, kRight})
        ball = ball.Banded(kSeam, 0.66f * kRadius, 0.66f * kRadius + 1.5f * kHalfSeam, side);
    return ball.Turned(25, 20, 20);
}

/// The dent that it has made in the court.
Model Crater() {
    const Model crack = Patch({{0, 0.12f},
                               {0.9f, 0.3f},
                               {1.4f, -0.05f},
                               {2.3f, 0.1f},
                               {1.35f, -0.3f},
                               {0.85f, 0.05f},
                               {0, -0.12f}});
    const Model rim = Ring(kRadius - 0.3f, kRadius + 0.2f).Decal(kGold).Patterned(Pattern::Hazard, kNavy, 1);
    return Disc(kRadius).Decal(0xA898D0) + (rim + crack.Around(5).Decal(0x55488F)).At(0, 0.02f, 0);
}

}  // namespace

void AddGiantBall(Arena& arena, Vec3 spot) {
    AddFlooring(arena.Set(), Crater(), {spot + kUp * 0.08f});
    auto& warning = arena.scene.Create("Ball's mark", spot + kUp * 0.1f).Add<FallWarning>();
    warning.mark = AddWarningEffect(warning.Owner(), kRadius, kWarningTime);

    // Its shadow would fall far from its mark, and mislead.
    GameObject& ball = AddFlooring(arena.scene.Create("Giant ball"), Basketball().Scaled(1 / kScale),
                                   {spot + kUp * kRadius});
    ball.SetLocalScale(Vec3(kScale));
    ball.Add<SphereCollider>(kTriggerRadius / kScale).isTrigger = true;

    auto& press = ball.Add<PressingHydraulic>();
    press.BallMode = true;
    press.TopPos = spot + kUp * kTop;
    press.pressedPose = spot + kUp * (0.6f * kRadius);
    press.interval = kInterval;
    press.liftUpTime = kRiseTime;
    press.pressDownTime = kFallTime;
    AddGoo(arena, press, 2 * kRadius);
}

}  // namespace dustup
