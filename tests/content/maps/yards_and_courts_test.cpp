/*
 * Tests traps and launchers on four maps, mostly by flinging bodies at them at set speeds. A
 * victim of the shredder, ball, hoop or goals has to die and also disappear, which one shared
 * helper waits for; plates and the tennis net are judged by where the body goes instead. Mission
 * counts come from the stored preferences.
 */
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/combat/joints_break_events.h"
#include "game/levels/launchers/free_jump.h"
#include "game/levels/launchers/spring_trap.h"
#include "game/levels/traps/capture_tween_trigger.h"
#include "game/levels/traps/pressing_hydraulic.h"
#include "support/map_test.h"

namespace dustup {
namespace {

constexpr int kApartment = 2;
constexpr int kBasketball = 5;
constexpr int kStadium = 11;
constexpr int kTennis = 23;

class YardsAndCourts : public OnAMap {
protected:
    // Death alone is not enough, as the body must also be switched off within 4 s. When nothing
    // happens the full 4 s pass before the answer is false.
    bool Vanishes(const Brain& victim) {
        return AdvanceUntil([&] { return victim.Dead() && !victim.Owner().IsActive(); }, 4s);
    }

    // A standing pipe is held kinematic, so a pipe whose body is not kinematic has been knocked
    // loose.
    static int LoosePipes() {
        int loose = 0;
        for (const JointBreak* pipe : FindAllInScene<JointBreak>())
            loose += !pipe->Require<RigidBody>().IsKinematic();
        return loose;
    }
};

TEST_F(YardsAndCourts, TheShredderDragsUnderWhatIsThrownAtAnySpeed) {
    TrackMissions({Mission::WeeklyEnemyIntoCrusher});
    BeginStill(kApartment);
    int shredded = 0;
    for (const float speed : {10.f, 18.f, 28.f}) {
        // The index is taken before the increment: the first speed uses bot 0 and leaves the tally
        // at 1, which is the mission count expected for it.
        AiBrain& victim = bot(shredded++);
        Fling(victim, {0, 1, 7}, kForward * speed);
        ASSERT_TRUE(Vanishes(victim)) << speed;
        EXPECT_LT(victim.Position().y, -1.5f) << speed;
        EXPECT_EQ(prefs().GetInt("enemyCrusher"), shredded);
    }
}

TEST_F(YardsAndCourts, TheTerracesPipesStandUntilABodyBurstsThrough) {
    BeginStill(kApartment);
    Advance(1s);
    // The number of pipes is checked first because a scene with none would also report no loose
    // ones.
    EXPECT_EQ(FindAllInScene<JointBreak>().size(), 6u);
    EXPECT_EQ(LoosePipes(), 0);

    Fling(bot(0), {5, 0, -2.7f}, kRight * 20.f);
    EXPECT_TRUE(AdvanceUntil([] { return bot(0).Dead(); }, 4s));
    EXPECT_GT(LoosePipes(), 0);
}

TEST_F(YardsAndCourts, TheGiantBallSquashesOnlyWhoeverIsOnItsMark) {
    TrackMissions({Mission::WeeklyEnemyIntoGiantBall});
    BeginStill(kBasketball);
    const PressingHydraulic& ball = The<PressingHydraulic>();
    const Vec3 mark = Flat(ball.Position());
    Advance(2s);
    // The two distances bracket the ball's mark: 1.5 units from its middle is fatal and 3.3 is
    // not.
    Put(player(), mark + kBack * 3.3f);
    Fling(bot(0), mark + kForward * 1.5f, kZero);

    ASSERT_TRUE(Vanishes(bot(0)));
    Advance(0.5s);
    EXPECT_TRUE(ball.AiGoo->IsActive());
    EXPECT_FALSE(player().Dead());
    EXPECT_EQ(prefs().GetInt("enemyGiantBall"), 1);
}

TEST_F(YardsAndCourts, TheHoopDunksASkiddingBodyAndAWalker) {
    BeginStill(kBasketball);
    const Vec3 draught = The<CaptureTweenTrigger>().Position();
    Fling(bot(0), draught + Vec3(1, 1, -5), kForward * 25.f);
    ASSERT_TRUE(Vanishes(bot(0)));
    EXPECT_GT(bot(0).Position().y, 2);
    EXPECT_TRUE(bot(0).KilledByPlayer());

    // The player walks in instead of being thrown, and its triggers are switched on by hand for
    // that.
    player().CharacterTriggers->SetEnabled(true);
    Put(player(), draught + kLeft * 2.5f);
    EXPECT_TRUE(Vanishes(player()));
    EXPECT_TRUE(AdvanceUntil(OfferIsOpen));
}

TEST_F(YardsAndCourts, BothGoalsCountButNotFromOutsideTheNet) {
    TrackMissions({Mission::WeeklyEnemyIntoGoal});
    BeginStill(kStadium);
    // This body flies sideways along x at the height of the goal's depth, not in through its
    // mouth, so it must neither vanish nor count.
    Fling(bot(0), {-9, 0, 14.2f}, kRight * 15.f);
    EXPECT_FALSE(Vanishes(bot(0)));

    Fling(bot(1), {2, 1, 8}, kForward * 28.f);
    Fling(bot(2), {-2, 1, -8}, kBack * 14.f);
    // Both bodies are already in flight, so time spent waiting for the first also serves the
    // second.
    EXPECT_TRUE(Vanishes(bot(1)) && Vanishes(bot(2)));
    EXPECT_EQ(prefs().GetInt("enemyGoal"), 2);
}

TEST_F(YardsAndCourts, APlateTossesABodyThatLandsOnIt) {
    TrackMissions({Mission::WeeklyEnemyIntoTrap});
    for (const int map : {kStadium, kTennis}) {
        SCOPED_TRACE(map);
        BeginStill(map);
        // Counts from the stadium are still stored when the tennis court is played, so the check
        // compares with this value, not with a fixed number.
        const int before = prefs().GetInt("enemyTrap");
        // The list is a temporary, but the plate belongs to the scene, so the reference stays good
        // after the list is gone. The scene must hold at least one plate.
        const SpringTrap& plate = *FindAllInScene<SpringTrap>().back();
        Fling(bot(0), plate.Position() + kUp, kZero);
        ASSERT_TRUE(AdvanceUntil([&] { return plate.activated; }, 1s));
        Advance(0.3s);
        EXPECT_GT(bot(0).MuscleRig->Bottom(), 0.4f);
        EXPECT_GT(prefs().GetInt("enemyTrap"), before);
    }
}

TEST_F(YardsAndCourts, BotsWalkRoundTheTennisNetAndAHighThrowSkimsIt) {
    BeginStill(kTennis);
    bot(1).Require<AiActions>().SetEnabled(true);
    EXPECT_TRUE(AdvanceUntil([] { return Distance(bot(1).Position(), player().Position()) < 3; }, 5s));

    Fling(bot(0), {-2.5f, 1.5f, 3}, {0, 2, -12});
    EXPECT_TRUE(AdvanceUntil([] { return The<FreeJump>().activated; }, 1s));
    // From z = 3 at a speed of 12, the body needs about 0.42 s to pass z = -2 if nothing slows it,
    // so the limit of 1 s leaves little room for being caught.
    EXPECT_TRUE(AdvanceUntil([] { return bot(0).Position().z < -2; }, 1s));
}

}  // namespace
}  // namespace dustup
