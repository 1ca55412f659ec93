/*
 * Pins down the conventions other maths relies on: the handedness and order of rotations, the end
 * values and smoothness of eases, and the bounds of integer draws.
 */
#include "engine/base/ease.h"
#include "engine/base/random.h"
#include "engine/base/transform.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

TEST(Space, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
    // The order matters: Z takes right to up, X takes up to forward, and Y takes forward back to
    // right.
    EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
    EXPECT_TRUE(Near(LookRotation(kRight) * kRight, kBack));
}

TEST(Space, AnglesAndLooksSurviveTheirWorstCases) {
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, so many angle pairs fit. The
    // expected answer puts the whole turn into yaw and leaves roll at 0.
    for (const Vec3& angles : {Vec3{20, -130, 75}, Vec3{90, 40, 0}, Vec3{-90, 40, 0}}) {
        EXPECT_TRUE(Near(EulerAngles(Euler(angles)), angles, 0.05f));
    }
    EXPECT_TRUE(Near(LookRotation(kDown) * kForward, kDown));
    // Opposite vectors have no unique axis between them, so one must be picked.
    EXPECT_TRUE(Near(FromToRotation(kUp, kDown) * kUp, kDown));
    // A zero scale has no inverse, yet the result must stay finite.
    EXPECT_TRUE(IsFinite(Transform{.scale = kZero}.ToLocal(kOne)));
}

TEST(Eases, RunFromNothingToAllWithoutAJump) {
    for (int kind = 0; kind <= static_cast<int>(Ease::Punch); ++kind) {
        const auto ease = static_cast<Ease>(kind);
        // Punch returns to its start, while the other eases end at 1.
        EXPECT_EQ(Eased(ease, 1), ease == Ease::Punch ? 0 : 1);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.03f) << kind << " at " << i;
        }
    }
}

TEST(RandomDraws, AnIntegerRangeExcludesItsUpperEnd) {
    Random random(7);
    std::map<int, int> seen;
    for (int i = 0; i < 1000; ++i) ++seen[random.Range(-2, 3)];

    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.begin()->first, -2);
    // An empty range yields its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace

}  // namespace dustup
