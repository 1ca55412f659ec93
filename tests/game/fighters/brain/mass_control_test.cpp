/*
 * Checks that the mass profiles of a fighter can be switched back and forth without drift, and
 * when a pull moves a bot. The masses are read from the rigid bodies themselves, found through
 * marker components on the fist, pelvis and head.
 */
#include "game/fighters/brain/mass_control.h"

#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/combat/hand_physics.h"
#include "support/round_test.h"

namespace dustup {
namespace {

class Masses : public Round {
protected:
    static MassControl& Control() { return player().FighterRoot().Require<MassControl>(); }

    // The marker need not sit on the body itself, so the search goes up through its parents.
    static float MassOf(const Component* part) { return part->Owner().GetInParents<RigidBody>()->Mass(); }
    static float Fist() { return MassOf(player().FighterRoot().GetInChildren<RightHandFinder>()); }
    static float Pelvis() { return MassOf(player().FighterRoot().GetInChildren<PelvisFinder>()); }
    static float Head() { return MassOf(player().FighterRoot().GetInChildren<HeadFinder>()); }
    static float Controller() { return player().Require<RigidBody>().Mass(); }
};

TEST_F(Masses, TheProfilesSetAbsoluteMassesAndLeaveTheControllerAlone) {
    Start();
    const float lightHead = Head();
    const float controller = Controller();
    EXPECT_FLOAT_EQ(Fist(), 3.5f);
    EXPECT_FLOAT_EQ(Pelvis(), 24);

    // The second pass catches a profile that scales the current mass instead of the original one:
    // the head would then not return to 40 times its light mass.
    for (int round = 0; round < 2; ++round) {
        Control().SetHeavy();
        EXPECT_FLOAT_EQ(Fist(), 30.5f);
        EXPECT_FLOAT_EQ(Pelvis(), 200);
        EXPECT_FLOAT_EQ(Head(), lightHead * 40);

        Control().SetHeavyRightHand();
        EXPECT_FLOAT_EQ(Fist(), 70);
        Control().SetLight();
        EXPECT_FLOAT_EQ(Fist(), 3.5f);
        EXPECT_FLOAT_EQ(Head(), lightHead);
        EXPECT_FLOAT_EQ(Controller(), controller);
    }
}

TEST_F(Masses, OnlyAnUrgentPullMovesABotThatStands) {
    Start();
    MassControl& botControl = bot(0).FighterRoot().Require<MassControl>();
    RigidBody& hips = bot(0).MuscleRig->RootBody();
    const auto PulledSpeed = [&](bool urgent) {
        // Each pull starts from rest and is measured after one step, so the three results do not
        // add up.
        hips.velocity = kZero;
        botControl.AddPullForce(kRight, 50, urgent, false);
        Step();
        return hips.velocity.x;
    };

    EXPECT_LT(PulledSpeed(false), 0.1f);
    EXPECT_GT(PulledSpeed(true), 0.2f);
    // Once the bot is unpinned, the same pull that failed above is enough.
    bot(0).SetUnpin();
    Step(20);
    EXPECT_GT(PulledSpeed(false), 0.2f);
}

}  // namespace

}  // namespace dustup
