/*
 * Checks the player's running speed and facing under joystick input, measured on the rigid body
 * after half a second to settle.
 */
#include "engine/physics/rigid_body.h"
#include "support/round_test.h"

namespace dustup {
namespace {

class Running : public Round {
protected:
    static float Speed() { return Length(Flat(player().Require<RigidBody>().velocity)); }
};

TEST_F(Running, ThePlayerRunsAtEightAndAThirdSlowerWhileItCarries) {
    Start();
    Steer(kRight);
    Advance(0.5s);
    EXPECT_NEAR(Speed(), 8, 0.05f);
    EXPECT_NEAR(Dot(player().Owner().Forward(), kRight), 1, 1e-3f);

    player().SetGrab(Grabbable::Character, *bot(0).GrabHandleRb, &bot(0));
    Advance(0.5s);
    // Carrying divides the speed by 1.5, which gives about 5.33.
    EXPECT_NEAR(Speed(), 8 / 1.5f, 0.05f);
}

TEST_F(Running, AFingerHeldOnTheCentreOfTheStickStandsStillAndKeepsTheFacing) {
    Start();
    Steer(kBack);
    Advance(0.5s);
    // Zero is still an input with the finger down, unlike LiftFinger, and must not turn the
    // player.
    Steer(kZero);
    Advance(0.5s);

    EXPECT_LT(Speed(), 0.05f);
    EXPECT_NEAR(Dot(player().Owner().Forward(), kBack), 1, 1e-3f);
}

}  // namespace

}  // namespace dustup
