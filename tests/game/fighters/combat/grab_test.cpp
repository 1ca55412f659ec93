#include "engine/physics/rigid_body.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/light_object_physics.h"
#include "support/round_test.h"

namespace dustup {
namespace {

class Grabs : public Round {};

/// The prop is no one's for 0.25 s, and its thrower's hands stay empty for the grab interval of 0.5 s.
TEST_F(Grabs, ADroppedPropIsTakenBackOnlyAfterThePauseAndTheGrabInterval) {
    Start();
    const Vec3 withinReach = player().Position() + kForward + kUp;
    LightObjectPhysics& club = DropWeapon(withinReach);
    ASSERT_TRUE(AdvanceUntil([] { return player().Grabbing(); }, 1s));
    Advance(1s);

    player().Throw();
    club.Owner().SetPosition(withinReach);
    club.Require<RigidBody>().useGravity = false;
    club.Require<RigidBody>().velocity = kZero;
    const GrabbableObject& grip = club.Require<GrabbableObject>();
    EXPECT_EQ(grip.Type, Grabbable::Null);
    Advance(0.3s);
    EXPECT_EQ(grip.Type, Grabbable::Light);
    Advance(0.15s);
    EXPECT_FALSE(player().Grabbing());

    ASSERT_TRUE(AdvanceUntil([] { return player().Grabbing(); }, 0.2s));
    EXPECT_EQ(player().Grab->lightObject, &club);
}

TEST_F(Grabs, ACarriedFighterCannotBeTakenByASecondCarrier) {
    Start({.bots = 2, .botPlaces = {{0, 0, 2}, {1.5f, 0, 3}}});
    bot(0).SetUnpin();
    ASSERT_TRUE(AdvanceUntil([] { return bot(1).Grabbing() || player().Grabbing(); }, 3s));
    Advance(1s);

    const Brain* carrier = bot(0).liftedByThis;
    EXPECT_TRUE(bot(1).Grabbing() != player().Grabbing());
    EXPECT_TRUE(carrier == &bot(1) || carrier == &player());
}

}  // namespace

}  // namespace dustup
