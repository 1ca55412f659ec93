#include "content/layers.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/fighters/combat/pick_up_physics.h"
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

/// A fence holds a body in however it lay when it was lifted. The lift brings the body to the fist at once,
/// and one that lay at the carrier's feet could be put into the wall ahead, to be pushed out beyond it.
TEST_F(Grabs, ABodyLiftedAtTheFootOfAWallStaysOnTheCarriersSide) {
    constexpr float kNearFace = 2.6f;
    const auto addWall = [](Scene& scene) {
        GameObject& wall = scene.Create("Wall", {0, 3, kNearFace + 0.4f});
        wall.SetLayer(kGroundLayer);
        wall.Add<BoxCollider>(Vec3(20, 6, 0.8f));
    };
    for (const float lie : {0.4f, 1.2f}) {
        for (const float yaw : {0.f, 60.f, 120.f, 180.f, 240.f, 300.f}) {
            Start({.botPlaces = {{0, 0, lie}}, .furnish = addWall});
            // With its hands held back the player walks over the body to the wall, and lifts it there.
            PickUpPhysics& hands = *player().FighterRoot().GetInChildren<PickUpPhysics>();
            hands.SetEnabled(false);
            bot(0).FighterRoot().SetRotation(AngleAxis(yaw, kUp));
            bot(0).SetUnpin();
            Steer(kForward);
            Advance(1.5s);
            hands.SetEnabled(true);

            float deepest = -kInfinity;
            const auto watch = [&] {
                const RagdollRig& rig = *bot(0).MuscleRig;
                for (int i = 0; i < rig.MuscleCount(); ++i)
                    deepest = std::max(deepest, rig.MuscleAt(i).body->Position().z);
                return false;
            };
            const std::string lay = fmt::format("lying at {} turned {}", lie, yaw);
            ASSERT_TRUE(AdvanceUntil([] { return player().Grabbing(); }, 2s)) << lay;
            AdvanceUntil(watch, 2s);
            LiftFinger();
            AdvanceUntil(watch, 2s);
            EXPECT_LT(deepest, kNearFace) << lay;
        }
    }
}

/// A body let go while it is still inside its carrier, as one slammed into a wall can be, passes through the
/// carrier until the two are clear: meeting inside each other, they would be shoved apart, and the body
/// pushed up the wall that it was pressed against.
TEST_F(Grabs, ABodyLetGoInsideItsCarrierFallsOutOfItUnshoved) {
    Start({.botPlaces = {{0, 0, 1.2f}}});
    bot(0).SetUnpin();
    ASSERT_TRUE(AdvanceUntil([] { return player().Grabbing(); }, 3s));
    Advance(0.5s);
    player().Throw();
    Advance(0.02s);
    ASSERT_FALSE(bot(0).liftedByThis);
    const RagdollRig& rig = *bot(0).MuscleRig;
    // Into the carrier's chest, and still.
    bot(0).FighterRoot().Translate(player().Position() + kUp * 2.f - rig.RootBody().Position());
    for (int i = 0; i < rig.MuscleCount(); ++i) rig.MuscleAt(i).body->velocity = kZero;

    float fastest = 0;
    const auto watch = [&] {
        for (int i = 0; i < rig.MuscleCount(); ++i)
            fastest = std::max(fastest, Length(Flat(rig.MuscleAt(i).body->velocity)));
        return false;
    };
    // Limbs that fall through the carrier reach about 2 a second; shoved apart, they went at 15 to 35.
    AdvanceUntil(watch, 1s);
    EXPECT_LT(fastest, 5.f);
}

}  // namespace

}  // namespace dustup
