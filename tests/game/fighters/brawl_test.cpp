/*
 * Runs whole fights through the physics and checks their outcome: punches to a knock-out, lifts,
 * throws, weapons, jumps and moving ground. The player is driven by the joystick through
 * WalkTowards and Whirl, and AdvanceUntil steps the round until a condition holds or its limit
 * runs out. Pacify is applied to a fighter that should not fight back. The expected numbers rest
 * on 350 health and on the damage per hit, so a change to either shifts many of them.
 */
#include "content/layers.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/fighters/combat/light_object_physics.h"
#include "support/round_test.h"

namespace dustup {
namespace {

/// The fight as the bodies play it out: every hit here is a contact, and every throw is momentum.
class Brawl : public Round {
protected:
    /// Counts the hits that `victim` takes until it is knocked out; 0 if it still stands after `limit`.
    int HitsToKnockOut(const Brain& victim, Duration limit) {
        int hits = 0;
        int health = victim.Health;
        const bool fell = AdvanceUntil(
            [&] {
                // exchange stores the new health and returns the old, so only a drop counts and
                // recovery does not. Going from 350 to 250 adds one; two hits landing between two
                // checks would also add just one.
                if (std::exchange(health, victim.Health) > victim.Health) ++hits;
                return victim.IsKnockedOut();
            },
            limit);
        return fell ? hits : 0;
    }

    static RigidBody& Hips(const Brain& fighter) { return fighter.MuscleRig->RootBody(); }

    void WalkTowards(const Brain& other) { Steer(Normalized(Flat(other.Position() - player().Position()))); }

    /// Has the player fell the first bot and walk over it.
    bool FellAndLift() {
        Pacify(bot(0));
        return AdvanceUntil([&] {
            // Steers again at every check, because the bot moves when it is struck and falls.
            WalkTowards(bot(0));
            return player().Grabbing();
        });
    }

    /// Runs the joystick round its rim, about once a second.
    void Whirl(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Five degrees a frame make a full turn in 72 frames, so Whirl(180) is two and a half
            // turns.
            Steer(AngleAxis(5 * static_cast<float>(frame), kUp) * kForward);
            Step();
        }
    }

    /// How far a body goes from here until it is at rest.
    float Flight(const Brain& body) {
        const Vec3 from = Hips(body).Position();
        // The result is not checked: a body still moving after 15 s is measured where it then is.
        // The distance is the straight horizontal one, not the path.
        AdvanceUntil([&] { return Length(Hips(body).velocity) < 0.5f; }, 15s);
        return Length(Flat(Hips(body).Position() - from));
    }
};

TEST_F(Brawl, FourOfThePlayersPunchesKnockOutAtAnyRange) {
    for (const Physique physique : {Physique::Male, Physique::Female}) {
        for (const float range : {1.5f, 2.5f, 3.5f}) {
            Start({.botPlaces = {kForward * range}, .physique = physique});
            Pacify(bot(0));
            // At 100 a punch, health goes 250, 150, 50, and the fourth punch knocks out.
            EXPECT_EQ(HitsToKnockOut(bot(0), 2s), 4) << "at " << range;
        }
    }
}

TEST_F(Brawl, SixOfABotsPunchesKnockOutAtAnyRange) {
    for (const float range : {1.5f, 2.5f, 3.5f}) {
        Start({.botPlaces = {kForward * range}});
        Pacify(player());
        // At 60 a punch, five leave 50 health and the sixth knocks out.
        EXPECT_EQ(HitsToKnockOut(player(), 5.5s), 6) << "at " << range;
    }
}

TEST_F(Brawl, APlayerWhoPressesInWinsTheExchange) {
    for (const float range : {6.f, 6.6f, 7.5f, 8.f}) {
        Start({.botPlaces = {kForward * range}, .botsAct = true});
        AdvanceUntil([&] {
            WalkTowards(bot(0));
            return bot(0).IsKnockedOut();
        });
        // The player may take three punches at most, which leaves 170.
        EXPECT_GE(player().Health, 350 - 3 * 60) << "from " << range;
    }
}

TEST_F(Brawl, AThrowIsOnlyAsLongAsTheSwingBeforeIt) {
    Start();
    ASSERT_TRUE(FellAndLift());
    Steer(kForward);
    // Carrying the body straight ahead gives it little speed, so it must land within 8 units. The
    // whirl in the second half must carry it beyond 15.
    Advance(3s);
    LiftFinger();
    Pacify(player());
    EXPECT_LT(Flight(bot(0)), 8);

    Start();
    ASSERT_TRUE(FellAndLift());
    Whirl(180);
    ASSERT_TRUE(bot(0).Jointed()) << "the joint must hold through a spin";
    EXPECT_LT(std::max(player().MuscleRig->WidestGap(), bot(0).MuscleRig->WidestGap()), 0.1f);
    LiftFinger();
    EXPECT_GT(Flight(bot(0)), 15);
    EXPECT_TRUE(player().IsStanding());
}

TEST_F(Brawl, ABodyLyingFaceDownIsNotLiftedThroughTheFloor) {
    Start();
    bot(0).GetHit(kZero, 350, true, true);
    // The push on the head tips the body forward. The assertion on the hips confirms that it
    // really lies face down, without which the rest would prove nothing.
    bot(0).GetHeadTransform().Require<RigidBody>().velocity = bot(0).Owner().Forward() * 15.f;
    Advance(2s);
    ASSERT_LT(Hips(bot(0)).Owner().Forward().y, -0.5f);

    ASSERT_TRUE(FellAndLift());
    // Expecting false makes this watch the full second, so a brief dip below the floor also fails.
    EXPECT_FALSE(AdvanceUntil([] { return bot(0).MuscleRig->Bottom() < -0.2f; }, 1s));
}

TEST_F(Brawl, ALiftedBodyIsDrawnSlidingToTheFistAndThenWhereItIs) {
    Start();
    ASSERT_TRUE(FellAndLift());
    const auto& skin = *bot(0).Owner().GetInChildren<SkinnedMeshRenderer>();
    // The offset is largest right after the lift, when the body has already been moved but is
    // still drawn on its way. It must be exactly zero 0.3 s later.
    EXPECT_GT(Length(skin.drawnOffset), 0.1f);
    Advance(0.3s);
    EXPECT_EQ(Length(skin.drawnOffset), 0);
}

TEST_F(Brawl, ABotSpinsWithThePlayerAndHurlsIt) {
    Start({.botsAct = true});
    Pacify(player());
    ASSERT_TRUE(AdvanceUntil([] { return player().Jointed(); }));
    // The first wait ends when the bot has the player in its grip, this one when it lets go, so
    // that the flight is measured from the release.
    ASSERT_TRUE(AdvanceUntil([] { return !player().Jointed(); }));
    Pacify(bot(0));

    EXPECT_GT(Flight(player()), 8);
    EXPECT_TRUE(AdvanceUntil([] { return player().IsStanding(); }));
}

TEST_F(Brawl, ASwungBodySlamsABystander) {
    // The bystander waits 40 units away so that it cannot disturb the lift.
    Start({.bots = 2, .botPlaces = {{0, 0, 6}, {40, 0, 0}}});
    Pacify(bot(1));
    ASSERT_TRUE(FellAndLift());
    bot(0).CharacterTriggers->SetEnabled(true);
    Whirl(72);
    // Puts the bystander 2.5 units to the player's left, within the circle of the swung body, once
    // the first turn is done.
    bot(1).MuscleRig->MoveBy(Flat(player().Position() + kLeft * 2.5f - bot(1).Position()));
    Whirl(72);

    EXPECT_LE(bot(1).Health, 350 - 200);
}

TEST_F(Brawl, AWeaponIsSwungAtWhoeverComesNearAndOutlastsItsFirstVictim) {
    Start();
    Pacify(bot(0));
    const LightObjectPhysics& club = DropWeapon({0, 0.5f, 1.5f});
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            WalkTowards(bot(0));
            return bot(0).IsKnockedOut();
        },
        4s));
    Advance(1s);

    // A club strike costs 200, so 350 health takes two strikes, and the club must still be in hand
    // afterwards.
    EXPECT_GE(club.hitsCounter, 2);
    EXPECT_TRUE(player().Grabbing());
}

TEST_F(Brawl, ABotRisesOnceAndIsCountedOutTheSecondTime) {
    Start();
    for (int fall = 0; fall < 2; ++fall) {
        ASSERT_TRUE(bot(0).IsStanding());
        bot(0).GetHit(kZero, 350, true, true);
        EXPECT_FALSE(AdvanceUntil([] { return !bot(0).IsKnockedOut(); }, 4s));
        // Ends on either outcome. The assertion at the top of the loop proves that the first fall
        // ended standing, and the check after the loop that the second ended in death.
        AdvanceUntil([] { return bot(0).IsStanding() || bot(0).Dead(); });
    }
    EXPECT_TRUE(bot(0).Dead());
}

TEST_F(Brawl, ABotThatLandsOnThePlayersHeadSlidesOff) {
    Start({.botsAct = true, .steering = BotSteering::Physical});
    Pacify(player());
    // Moves the whole fighter by the difference of the two positions, so it hangs 5 units above
    // the player.
    bot(0).FighterRoot().Translate(player().Position() + kUp * 5.f - bot(0).Position());
    Advance(2s);
    EXPECT_LT(bot(0).Position().y, 0.5f);
    EXPECT_TRUE(bot(0).IsStanding());
}

TEST_F(Brawl, ABoostedJumpLandsOnItsFeet) {
    Start({.botPlaces = {{10, 0, 0}}});
    for (Brain* fighter : std::initializer_list<Brain*>{&player(), &bot(0)}) {
        fighter->Jump({0, 16, 12}, true);
        Advance(1s);
        EXPECT_TRUE(fighter->MuscleRig->Animation().IsPlaying("Jump"));
        ASSERT_TRUE(AdvanceUntil([&] { return !fighter->IsJumping; }));
        Advance(1s);

        EXPECT_TRUE(fighter->IsStanding());
        EXPECT_GT(fighter->Position().z, 35);
        EXPECT_NEAR(fighter->GetHeadTransform().Position().y, 3.2f, 0.2f);
    }
}

TEST_F(Brawl, HoveringFightersStillLandPunches) {
    for (const Vec3& place : {Vec3(0, 0, 3), Vec3(2.5f, 0, 1), Vec3(-2, 0, 2), Vec3(-1, 0, -2.5f)}) {
        Start({.botPlaces = {place}, .steering = BotSteering::Physical});
        Pacify(bot(0));
        for (Brain* fighter : std::initializer_list<Brain*>{&player(), &bot(0)}) {
            fighter->MuscleRig->MoveBy(kUp * 5.f);
            // Without this both would drop from their height before the fight is decided.
            fighter->Require<RigidBody>().useGravity = false;
            fighter->Hover(true);
        }
        EXPECT_EQ(HitsToKnockOut(bot(0), 3s), 4) << place.x;
    }
}

TEST_F(Brawl, FightsAndLiesStillOnAMovingParent) {
    Ref<GameObject> wagon;
    Start({.botPlaces = {{0, 0, 2.5f}}, .furnish = [&](Scene& scene) {
               wagon = scene.Create("Wagon");
               wagon->SetLayer(kGroundLayer);
               // The top of the box is at y = 0.05, just above the floor, so the fighters rest on
               // the wagon.
               wagon->Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.45f, 0));
           }});
    Pacify(bot(0));
    player().FighterRoot().SetParent(wagon);
    bot(0).FighterRoot().SetParent(wagon);
    const auto drive = [&] { wagon->Translate(kRight * (10 * Time::Delta())); };

    // The comma runs drive before each check, so the wagon moves in every step of the wait. The
    // next wait has a condition that is never met and so drives for its full 3 s.
    ASSERT_TRUE(AdvanceUntil([&] { return drive(), bot(0).IsKnockedOut(); }, 2s));
    Pacify(player());
    AdvanceUntil([&] { return drive(), false; }, 3s);
    // Positions are taken relative to the wagon, which covers 30 units in those 3 s. A fighter
    // left behind would be far outside these limits.
    EXPECT_TRUE(Near(Flat(player().Position() - wagon->Position()), kZero, 0.1f));
    EXPECT_LT(Distance(Hips(bot(0)).Position(), wagon->Position()), 7);
}

TEST_F(Brawl, AHalfBodyCrawlsUprightAndGoesLimpWhenItsTimeIsUp) {
    Start();
    GameObject& half = ActiveScene().Spawn(BotHalfPrefab(), {{20, 0, 0}});
    const RagdollRig& rig = *half.GetInChildren<RagdollRig>();
    Advance(3s);
    EXPECT_GT(Distance(rig.RootBody().Position(), {20, 0, 0}), 3);
    EXPECT_GT(rig.RootBody().Owner().Up().y, 0.7f);

    // Brings the total to 12 s, by which the half must have stopped crawling and lie still.
    Advance(9s);
    EXPECT_TRUE(rig.IsLimp());
    EXPECT_LT(Length(rig.RootBody().velocity), 0.5f);
}

}  // namespace
}  // namespace dustup
