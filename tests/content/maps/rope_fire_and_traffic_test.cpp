/*
 * Plays short scenes on three maps and checks how their hazards treat fighters. A test opens a
 * map, puts or flings fighters at chosen spots, then advances game time until a condition holds or
 * a deadline passes. Waits that later checks build on are asserted, so a scene that fails to set
 * up stops there.
 */
#include "game/fighters/brain/mass_control.h"
#include "game/levels/kill_zones/floor_hole.h"
#include "game/levels/vehicles/highway.h"
#include "support/map_test.h"

namespace dustup {
namespace {

constexpr int kShuttle = 19;
constexpr int kDungeon = 21;
constexpr int kHighway = 24;

using RopeFireAndTraffic = OnAMap;

TEST_F(RopeFireAndTraffic, GravityIsWeakOnTheShuttleOnly) {
    Open(kShuttle);
    EXPECT_FLOAT_EQ(PhysicsWorld::Get().gravity.y, -4);
    Open(kDungeon);
    // Gravity is read from one shared physics world, so opening a second map also shows that the
    // shuttle's -4 does not outlast it.
    EXPECT_FLOAT_EQ(PhysicsWorld::Get().gravity.y, -9.81f);
}

TEST_F(RopeFireAndTraffic, ARopeBringsBackAWeakThrowButNotOneThatReachesTheMeteors) {
    BeginStill(kShuttle);
    Fling(bot(0), {-8, 0.5f, 0}, {-10, 0, 0});
    Fling(bot(1), {8, 0.5f, 0}, {22, 0, 0});
    // The bot must first pass x = -12, so the next wait is met only by a real return of over 4
    // units.
    ASSERT_TRUE(AdvanceUntil([&] { return bot(0).Position().x < -12; }, 2s));
    EXPECT_TRUE(AdvanceUntil([&] { return bot(0).Position().x > -8; }, 4s));
    EXPECT_GT(bot(0).Position().y, -1);
    EXPECT_FALSE(bot(0).Dead());
    EXPECT_TRUE(bot(1).Dead());
}

TEST_F(RopeFireAndTraffic, APlayerWhoStepsOffAWingCanWalkBackOnAndIsRopedAgainAfterARevive) {
    BeginStill(kShuttle);
    Advance(1s);
    for (const auto dangling : {1s, 2s, 3s}) {
        Put(player(), {14, 0, -2});
        player().massControl->StopVelocity();
        Advance(dangling);
        Steer(kLeft);
        EXPECT_TRUE(AdvanceUntil([&] { return player().Position().x < 8; }, 3s));
        EXPECT_GT(player().Position().y, -0.3f);
        LiftFinger();
        Advance(2s);
    }

    Revive();
    Put(player(), {14, 0, -2});
    Advance(2s);
    // Free fall at the shuttle's gravity of 4 covers 8 units in 2 s, so staying above -2 shows
    // that something holds the player.
    EXPECT_GT(player().Position().y, -2);
}

TEST_F(RopeFireAndTraffic, AHoleSmokesAndThenBurnsWhoStandsOnItButNeverTheMiddle) {
    BeginStill(kDungeon);
    const auto holes = FindAllInScene<FloorHole>();
    ASSERT_GE(holes.size(), 20u);
    Put(bot(0), holes[0]->Position());
    Put(player(), kZero);
    for (FloorHole* hole : holes) hole->ActivateFireHole();

    Advance(2.8s);
    EXPECT_FALSE(bot(0).Burning);
    EXPECT_TRUE(AdvanceUntil([&] { return bot(0).Dead(); }, 4s));
    EXPECT_FALSE(player().Burning);
}

TEST_F(RopeFireAndTraffic, CarsRunDownWhoeverIsInEitherCarriagewayAndSpareTheKerb) {
    TrackMissions({Mission::WeeklyEnemyIntoHelicopter});
    BeginStill(kHighway);
    CarPooler& traffic = CarPooler::Instance();
    // The lanes of a direction now share one x, so the bots placed there need not guess the lane.
    for (auto* lane : {&traffic.frontB, &traffic.frontC}) *lane = traffic.frontA;
    for (auto* lane : {&traffic.backB, &traffic.backC}) *lane = traffic.backA;

    Put(player(), {4.3f, 0, -4});
    Put(bot(0), {traffic.frontA->Position().x, 0, 0});
    Fling(bot(1), {traffic.backA->Position().x, 0, 4}, kZero);
    bot(1).myKiller = player();

    EXPECT_TRUE(AdvanceUntil([&] { return !bot(0).IsInPlay() && !bot(1).FighterRoot().IsActive(); }, 10s));
    EXPECT_FALSE(player().Dead());
    EXPECT_EQ(prefs().GetInt("enemyHelicpter"), 1);
}

}  // namespace
}  // namespace dustup
