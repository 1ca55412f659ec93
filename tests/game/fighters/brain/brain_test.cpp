/*
 * Plays short rounds to check what becomes of a fighter as it is hurt, knocked out, carried,
 * launched or hidden, and how a limb is traced back to its fighter. Most tests put the fighters in
 * a state by direct calls such as GetHit, Jump or SetUnpin, let simulated time run, and read the
 * fields afterwards. Several bracket a time limit with one check just before it and one just
 * after, so the lengths of the Advance calls add up and must be changed together.
 */
#include "content/layers.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/core/round/game_events.h"
#include "game/fighters/brain/brain_finder.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/character_triggers.h"
#include "game/fighters/combat/hand_physics.h"
#include "game/fighters/locomotion/player_move.h"
#include "support/round_test.h"

namespace dustup {
namespace {

class Fighters : public Round {
protected:
    static void Lift(Brain& carrier, Brain& victim) {
        // Calls the grab directly, so a test needs no walking or reaching. The grabbed body and
        // the brain must belong to the same victim.
        carrier.SetGrab(Grabbable::Character, *victim.GrabHandleRb, &victim);
    }
};

TEST_F(Fighters, HealthComesBackOnlyAfterARestAndFasterForThePlayer) {
    Start();
    player().GetHit(kZero, 200, true, false);
    bot(0).GetHit(kZero, 200, true, true);
    Advance(3.4s);
    // 350 less the hit of 200 leaves 150, and nothing has come back after 3.4 s.
    EXPECT_EQ(player().Health, 150);

    Advance(2s);
    // By 5.4 s the player has regained 120 and the bot 60, twice the amount in the same time. The
    // last check shows that both stop at 350.
    EXPECT_EQ(player().Health, 270);
    EXPECT_EQ(bot(0).Health, 210);
    Advance(6s);
    EXPECT_EQ(player().Health, 350);
    EXPECT_EQ(bot(0).Health, 350);
}

TEST_F(Fighters, ABotLeftLyingDiesAfterTenSecondsAndIsClearedAway) {
    Start({.bots = 3, .botPlaces = {{-15, 0, 12}, {0, 0, 12}, {15, 0, 12}}});
    // Bots 0 and 1 fall at the same moment, so this flag alone accounts for their different ends.
    bot(1).WontDieIdleKnockedOut = true;
    bot(0).SetUnpin();
    bot(1).SetUnpin();
    Advance(9.9s);
    EXPECT_FALSE(bot(0).Dead());
    EXPECT_TRUE(bot(1).IsStanding());

    Advance(0.2s);
    EXPECT_TRUE(bot(0).Dead());
    // This is 17.9 s after the fall, with the dead bot still in the scene; two seconds later it
    // must be gone.
    Advance(7.8s);
    EXPECT_TRUE(bot(0).Owner().IsActive());
    Advance(2s);
    EXPECT_FALSE(bot(0).Owner().IsActive());
}

TEST_F(Fighters, TimeInACarriersHandDoesNotCountTowardsThat) {
    Start();
    Lift(player(), bot(0));
    // Longer than the ten seconds that kill a bot left lying, so a clock that ran on in the
    // carrier's hand would show.
    Advance(12s);

    EXPECT_TRUE(bot(0).Jointed());
    EXPECT_FALSE(bot(0).Dead());
}

TEST_F(Fighters, ACarrierThatDiesOrIsHiddenLetsGo) {
    const std::function<void(Brain&)> fates[] = {
        [](Brain& carrier) { carrier.SetDead(true); },
        [](Brain& carrier) { carrier.FighterRoot().SetActive(false); },
    };
    for (const auto& fate : fates) {
        Start({.bots = 2});
        Lift(bot(0), bot(1));
        Step(10);
        fate(bot(0));

        // No step is run after the fate, so the release has to happen within the call itself. The
        // joint, the victim's link to its carrier and the carrier's own grab must all be cleared.
        EXPECT_FALSE(bot(1).Jointed());
        EXPECT_FALSE(bot(1).liftedByThis);
        EXPECT_FALSE(bot(0).Grabbing());
    }
}

TEST_F(Fighters, ABotRefusesAGrabWhileItCarriesOrIsDown) {
    Start({.bots = 3});
    // Only the first lift takes effect. The second fails because bot 0 already carries, the third
    // because bot 1 is being carried, so bot 2 stays on its feet.
    Lift(bot(0), bot(1));
    Lift(bot(0), bot(2));
    Lift(bot(1), bot(2));

    EXPECT_EQ(bot(0).Grab->OtherBrain, &bot(1));
    EXPECT_TRUE(bot(2).IsStanding());
}

TEST_F(Fighters, ABurningFighterDiesThreeSecondsLaterWhoeverReleasesIt) {
    Start();
    Lift(bot(0), player());
    player().DieWithDelay();
    // Breaking free must neither cancel the delayed death nor let the player get up again.
    player().BreakFree();
    EXPECT_FALSE(player().Puppet->canGetUp);

    // No time has passed since DieWithDelay, so this is also the moment at which the three seconds
    // began.
    const double lit = Time::Now();
    ASSERT_TRUE(AdvanceUntil([] { return player().Dead(); }));
    EXPECT_NEAR(Time::Now() - lit, 3, 0.05);
}

TEST_F(Fighters, AFlightThatEndsEarlyStillRestoresTheRagdoll) {
    Start();
    Step(10);
    player().Jump({0, 15, 0}, true);
    bot(0).Jump({0, 6, 0}, true);
    Advance(0.3s);
    EXPECT_TRUE(player().IsJumping && bot(0).IsJumping);
    EXPECT_EQ(player().MuscleRig->PinWeight(1), 0);

    // Switching the movement controls on cuts the player's flight short, while the bot comes down
    // by itself. Both ways must give back the pin weight and the knock-out distance.
    player().PlayerMoveControls->SetEnabled(true);
    Advance(0.3s);
    EXPECT_FALSE(player().IsJumping);
    Advance(1s);
    for (const Brain* fighter : std::initializer_list<Brain*>{&player(), &bot(0)}) {
        EXPECT_FALSE(fighter->IsJumping);
        EXPECT_EQ(fighter->MuscleRig->PinWeight(1), 1);
        EXPECT_EQ(fighter->Puppet->knockOutDistance, 4);
    }
}

TEST_F(Fighters, AFlightEndsWhereItComesDownAndNotAtItsTop) {
    for (const float speed : {6.f, 9.f, 15.f}) {
        Start();
        Step(10);
        player().Jump({0, speed, 0}, true);
        ASSERT_TRUE(AdvanceUntil([] { return !player().IsJumping; }));
        // Vertical speed is also zero at the top of a jump. A low height at the end shows that the
        // top was not taken for a landing.
        EXPECT_LT(player().Position().y, 1.5f) << "launched at " << speed;
    }

    // What is not ground ends the flight once the fighter lies still on it.
    const auto addCrate = [](Scene& scene) {
        // The crate reaches from y = 0 to y = 3 and the bot starts on top of it. Ending above 2.5
        // means that it landed there and not on the floor beside it.
        GameObject& crate = scene.Create("Crate", {0, 1.5f, 12});
        crate.SetLayer(kDefaultLayer);
        crate.Add<BoxCollider>(Vec3(4, 3, 4));
    };
    Start({.botPlaces = {{0, 3, 12}}, .furnish = addCrate});
    Step(10);
    bot(0).Jump({0, 6, 0}, true);
    ASSERT_TRUE(AdvanceUntil([] { return !bot(0).IsJumping; }));
    EXPECT_GT(bot(0).Position().y, 2.5f);
    EXPECT_EQ(bot(0).MuscleRig->PinWeight(1), 1);
}

TEST_F(Fighters, ABotKnockedOutInMidFlightLandsWithItsAgentOn) {
    Start({.botPlaces = {{0, 0, 12}}});
    Step(10);
    bot(0).Jump({0, 9, 0}, true);
    Step(10);
    // The hit exceeds the bot's 350 health, so it is knocked out in the air and the flight has to
    // end without a standing fighter.
    bot(0).GetHit(kZero, 1000, true, false);
    ASSERT_TRUE(AdvanceUntil([] { return !bot(0).IsJumping; }));

    EXPECT_FALSE(bot(0).IsStanding());
    EXPECT_TRUE(bot(0).Require<NavAgent>().IsEnabled());
}

TEST_F(Fighters, AWinInMidFlightEndsTheInputForGood) {
    Start();
    Step(10);
    player().Jump({0, 15, 0}, true);
    Step(5);
    bot(0).FallOff();
    ASSERT_TRUE(AdvanceUntil([] { return GameEvents::Instance().RoundIsOver; }));

    // Leaves time for the flight to end as well, since its landing must not hand the controls back
    // after the round is over.
    Advance(3s);
    EXPECT_FALSE(player().IsJumping);
    EXPECT_FALSE(player().PlayerMoveControls->IsEnabled());
}

TEST_F(Fighters, AHiddenFighterLeavesEveryPunchZone) {
    Start({.bots = 2, .botPlaces = {{0, 0, 3}}});
    Step(3);
    ASSERT_EQ(player().PunchTarget, &bot(0).Owner());

    bot(0).FighterRoot().SetActive(false);
    Step();
    EXPECT_FALSE(player().Hitting());
    EXPECT_TRUE(player().CharacterTriggers->puppetsInSight.empty());
}

TEST_F(Fighters, HitPowerBoughtOnTheHomeOverlayCountsInThatRound) {
    for (const auto& [stage, damage] : {std::pair{2, 106}, {99, 175}, {-5, 100}}) {
        Prepare();
        // The stage has to be stored after Prepare and before the intro begins, because the
        // purchase must count in this very round. Stages 99 and -5 show that the power stays
        // between 100 and 175.
        prefs().SetInt("HITPOWER_STAGE", stage);
        GameEvents::Instance().BeginLevelIntro();

        EXPECT_EQ(player().FighterRoot().GetInChildren<HandPhysics>()->damagePower, damage);
        EXPECT_EQ(bot(0).FighterRoot().GetInChildren<HandPhysics>()->damagePower, 60);
    }
}

TEST_F(Fighters, ALimbFindsItsOwnFighterAlsoWhileSeveralRideTogether) {
    Start();
    GameObject& wagon = ActiveScene().Create("Wagon");
    player().FighterRoot().SetParent(&wagon);
    bot(0).FighterRoot().SetParent(&wagon);

    // Both fighters hang under the wagon, so a search that went up to the shared parent and then
    // down could return the wrong one. The crate has no fighter of its own and must not borrow a
    // passenger.
    EXPECT_EQ(BrainFinder::FindBrain(bot(0).GetHeadTransform()), &bot(0));
    EXPECT_FALSE(BrainFinder::HasBrain(wagon.CreateChild("Crate")));
}

TEST_F(Fighters, APartOfASetPieceFindsTheFighterBesideItsHelperOnlyWithinThirtySteps) {
    Start();
    GameObject& harness = ActiveScene().Create("Harness");
    bot(0).FighterRoot().SetParent(&harness);
    GameObject* link = &harness.CreateChild("Helper");
    link->tag = BrainFinder::FIND_HELPER;

    for (int depth = 1; depth <= 31; ++depth) {
        // The chain grows by one link per pass, with depth 1 directly under the helper. Link 30
        // still finds the bot and link 31 gets null.
        link = &link->CreateChild("Link");
        EXPECT_EQ(BrainFinder::FindBrain(*link), depth <= 30 ? &bot(0) : nullptr) << depth;
    }
}

TEST_F(Fighters, LiftingTheFingerThrowsButNotInTheFirstThreeSeconds) {
    Start();
    Lift(player(), bot(0));
    // The finger is lifted about 2 s after the grab, which is too early, and again at about 4 s,
    // which throws.
    for (const bool stillCarries : {true, false}) {
        Steer(kRight);
        Advance(2s);
        LiftFinger();
        Step(2);
        EXPECT_EQ(player().Grabbing(), stillCarries);
    }
}

}  // namespace

}  // namespace dustup
