/*
 * Puts fighters into launchers and traps and checks what becomes of them. Most tests start a
 * peaceful round whose furnish callback builds one trap, then place a fighter on it with Put and
 * advance the clock. The outcome is read from the fighter's state, the trap's own fields and, for
 * missions, the stored counters. Where a mission is counted, TrackMissions comes before the round
 * starts.
 */
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/levels/launchers/jump_spring.h"
#include "game/levels/launchers/spring_collision_detection.h"
#include "game/levels/launchers/spring_trap.h"
#include "game/levels/traps/capture_tween_trigger.h"
#include "game/levels/traps/crusher.h"
#include "game/levels/traps/force_field.h"
#include "game/levels/traps/pressing_hydraulic.h"
#include "support/level_test.h"

namespace dustup {
namespace {

constexpr Vec3 kTrap{30, 0, 0};

class Traps : public LevelTest {
protected:
    // Builds a pad at kTrap whose flight ends at its child "Target", offset by `way`. The trigger
    // that notices a fighter sits on another child, "Plate". The callback runs after this function
    // has returned, so it captures `way` by value.
    static RoundSetup PadAimedAt(Vec3 way) {
        return {.furnish = [way](Scene& scene) {
            GameObject& pad = scene.Add<JumpSpring>().Owner();
            pad.SetPosition(kTrap);
            GameObject& plate = pad.CreateChild("Plate");
            plate.Add<BoxCollider>(Vec3(2, 1, 2)).isTrigger = true;
            plate.Add<SpringCollisionDetection>().invisible = true;
            pad.CreateChild("Target", way);
        }};
    }
};

TEST_F(Traps, APadFliesAStandingFighterToItsTargetAndLeavesALimpOne) {
    StartPeacefully(PadAimedAt({0, 0, 25}));
    for (Brain* jumper : FindAllInScene<Brain>()) {
        Put(*jumper, kTrap);
        Step(2);
        ASSERT_TRUE(jumper->IsJumping);
        EXPECT_TRUE(AdvanceUntil([&] { return !jumper->IsJumping; }));
        Advance(1s);
        EXPECT_TRUE(Near(jumper->Position(), kTrap + Vec3(0, 0, 25), 1.5f));
        EXPECT_TRUE(jumper->IsStanding());
        // Every jumper lands on the same spot, so one that has landed is moved away before the
        // next flies.
        Put(*jumper, {jumper->IsPlayer() ? 0 : 10, 0, 0});
    }

    // An unpinned bot is limp; half a second on the pad must not start a jump.
    bot(0).SetUnpin();
    Put(bot(0), kTrap);
    Advance(0.5s);
    EXPECT_FALSE(bot(0).IsJumping);
}

TEST_F(Traps, APadThatCannotReachItsTargetIsReported) {
    // One target too high, one too low and one too far. Printing way.y on failure tells them
    // apart: 20, -20 or 0.
    for (const Vec3& way : {Vec3(0, 20, 5), Vec3(0, -20, 5), Vec3(0, 0, 200)}) {
        Prepare(PadAimedAt(way));
        EXPECT_EQ(TakeErrors().size(), 1u) << way.y;
    }
}

TEST_F(Traps, ASpringTrapTossesAFighterWhoGetsUpAgainAndThePlateComesHome) {
    TrackMissions({Mission::WeeklyEnemyIntoTrap});
    StartPeacefully({.furnish = [](Scene& scene) {
        AddPlatform(scene, kTrap, {3, 0.2f, 3}).Add<SpringTrap>().vfx = AddEffect(scene);
    }});
    SpringTrap& trap = The<SpringTrap>();
    // Names the player as killer before the toss, so that the mission has somebody to credit.
    bot(0).myKiller = player();
    Put(bot(0), kTrap + kUp * 0.1f);
    Advance(0.4s);
    EXPECT_TRUE(bot(0).IsKnockedOut());
    EXPECT_GT(bot(0).MuscleRig->Bottom(), 0.5f);
    EXPECT_EQ(prefs().GetInt("enemyTrap"), 1);

    // Off the plate the bot can get up undisturbed; by the time it stands, the trap must be ready
    // again and back at its starting place.
    Put(bot(0), {0, 1, 30});
    EXPECT_TRUE(AdvanceUntil([] { return bot(0).IsStanding(); }));
    EXPECT_FALSE(trap.activated);
    EXPECT_TRUE(Near(trap.Position(), kTrap));
}

TEST_F(Traps, ACrusherDragsDownWhoeverTouchesItAndCreditsTheRevivedPlayer) {
    TrackMissions({Mission::WeeklyEnemyIntoCrusher});
    constexpr Vec3 kAxle{80, -2, 0};
    StartPeacefully({.bots = 2, .furnish = [&](Scene& scene) {
                         GameObject& roller = scene.Create("Roller", kAxle);
                         roller.Add<CylinderCollider>(2.5f, 8.f, kZero, Axis::Z);
                         roller.Add<RigidBody>().SetKinematic(true);
                         roller.Require<RigidBody>().pushes = true;
                         roller.Add<Crusher>().myCrushVfx = AddEffect(scene);
                     }});
    Revive();
    // The roller's radius is 2.5, so 2.6 above the axle drops the bot from just over the top of
    // the surface.
    Put(bot(0), kAxle + kUp * 2.6f);
    Advance(1s);
    EXPECT_TRUE(bot(0).Stuck);
    EXPECT_FALSE(bot(0).Dead());
    EXPECT_LT(bot(0).Position().x, kAxle.x - 1);
    // The body is dragged as a whole: the joints must not be pulled apart while the bot is stuck.
    EXPECT_LT(bot(0).MuscleRig->WidestGap(), 0.3f);

    Advance(1.6s);
    EXPECT_TRUE(bot(0).Dead() && !bot(0).Owner().IsActive());
    // This test sets no killer itself, so the credit to the revived player has to come from the
    // crusher.
    EXPECT_EQ(bot(0).myKiller, &player());
    EXPECT_EQ(prefs().GetInt("enemyCrusher"), 1);
}

TEST_F(Traps, APressLeavesEachFightersOwnGoo) {
    StartPeacefully({.bots = 2, .furnish = [](Scene& scene) {
                         // The volume reaches 6 to either side of x = 30, from 24 to 36, so the
                         // fighters placed at 33 and 27 are both inside.
                         auto& press = AddVolume(scene, kTrap + kUp, {12, 2, 12}).Add<PressingHydraulic>();
                         press.TopPos = kTrap + kUp * 12.f;
                         press.playerSplashParticleSystem = press.aiSplashParticleSystem =
                             press.explosionVfx = AddEffect(scene);
                         press.playerBrain = FightersOf(scene)[0];
                         press.AiBrain_b = FightersOf(scene)[1];
                         for (auto* goo : {&press.playerGoo, &press.playerRevivedGoo, &press.AiGoo_b}) {
                             *goo = scene.Create("Goo");
                             (*goo)->SetActive(false);
                         }
                     }});
    Revive();
    Put(bot(0), kTrap + kRight * 3.f);
    Put(player(), kTrap + kLeft * 3.f);
    Advance(3s);
    // The press needs time to come down: the bot is alive after 3 seconds and dead by 4.5.
    EXPECT_FALSE(bot(0).Dead());
    Advance(1.5s);

    const PressingHydraulic& press = The<PressingHydraulic>();
    EXPECT_TRUE(bot(0).Dead() && player().Dead());
    // The goo lies where the bot stood, at x = 30 + 3, and a little below the height of kTrap.
    EXPECT_TRUE(Near(press.AiGoo_b->Position(), kTrap + Vec3(3, -0.55f, 0), 0.1f));
    // The player died revived, so that goo is shown and the ordinary one stays hidden.
    EXPECT_TRUE(press.playerRevivedGoo->IsActive());
    EXPECT_FALSE(press.playerGoo->IsActive());
}

TEST_F(Traps, ACaptureStandsABodyUpAndFloatsAllOfItToThePoint) {
    constexpr Vec3 kHoop = {34, 6, 0};
    StartPeacefully({.steering = BotSteering::Physical, .furnish = [&](Scene& scene) {
                         AddVolume(scene, kTrap, Vec3(4)).Add<CaptureTweenTrigger>().point =
                             scene.Create("Hoop", kHoop);
                     }});
    // The bot lies limp for a second first, so the capture has to raise a fallen body and not a
    // standing one.
    bot(0).SetUnpin();
    Advance(1s);
    Put(bot(0), kTrap);
    Advance(2s);

    EXPECT_TRUE(Near(bot(0).Position(), kHoop));
    // The character's position alone could arrive while the ragdoll stays behind, so the root body
    // is checked too, with a wider tolerance.
    EXPECT_TRUE(Near(bot(0).MuscleRig->RootBody().Position(), kHoop, 2));
}

TEST_F(Traps, AForceFieldSlidesFightersButSparesTheRevivedPlayer) {
    StartPeacefully({.furnish = [](Scene& scene) { scene.Add<ForceField>().forceDirection = kRight; }});
    Revive();
    const Vec3 botStart = bot(0).Position();
    const float playerStart = player().Position().x;
    Advance(2s);

    // A slide of 6 in 2 seconds is 3 units per second, and the bot keeps its feet throughout.
    EXPECT_TRUE(Near(bot(0).Position(), botStart + kRight * 6.f, 0.1f));
    EXPECT_TRUE(bot(0).IsStanding());
    EXPECT_NEAR(player().Position().x, playerStart, 0.1f);
}

}  // namespace
}  // namespace dustup
