/*
 * Checks whom a fighter aims at and when a fist does damage. The zone's list and the fist's
 * contacts are set by hand, so no fighter has to walk or swing.
 */
#include "engine/physics/collider.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/fighters/combat/hand_physics.h"
#include "support/round_test.h"

namespace dustup {
namespace {

class Punches : public Round {
protected:
    /// A bot's right fist meeting the player's head at `speed`, as the physics would report it.
    static void Strike(float speed) {
        HandPhysics& fist = *bot(0).FighterRoot().GetInChildren<RightHandFinder>();
        Collider& head = player().GetHeadTransform().Require<Collider>();
        fist.OnCollisionEnter({fist.Require<Collider>(), head, head.Position(), kForward, kBack * speed});
    }
};

TEST_F(Punches, TheZoneAimsAtItsFirstArrivalWhileAnyoneInItStands) {
    Start({.bots = 2});
    CharacterTriggers& zone = *player().CharacterTriggers;
    // The order stands for the order of arrival, so bot 0 remains the target even after it has
    // fallen, as long as bot 1 stands.
    zone.puppetsInSight = {bot(0).Puppet, bot(1).Puppet};

    bot(0).SetUnpin();
    Step();
    EXPECT_EQ(player().PunchTarget, &bot(0).Owner());
    EXPECT_TRUE(player().Hitting());

    bot(1).SetUnpin();
    Step();
    EXPECT_FALSE(player().PunchTarget);
    EXPECT_FALSE(player().Hitting());
}

TEST_F(Punches, AFistHitsOnlyAboveTwentyAndOncePerCoolDown) {
    Start();
    const int full = player().Health;
    Strike(20);
    EXPECT_EQ(player().Health, full);

    Strike(20.5f);
    // Comes at once after a hit that counted, so the cool-down swallows it and only 60 is lost.
    Strike(25);
    EXPECT_EQ(player().Health, full - 60);

    Advance(0.35s);
    Strike(25);
    EXPECT_EQ(player().Health, full - 120);

    // The cool-down is over here, so the last strike fails only because the player is down.
    Advance(0.35s);
    player().SetUnpin();
    Strike(25);
    EXPECT_EQ(player().Health, full - 120);
}

}  // namespace

}  // namespace dustup
