/*
 * Checks the maps whose ground moves: a train, lorries, cranes and a wheel. A fighter's ride is
 * the parent of its root object, so the tests follow who stands on what by comparing parents. They
 * cover standing still, falling off, changing rides by pad, on foot or by a jump, and bots that
 * follow. Each map is begun peacefully, so that fights don't disturb the positions.
 */
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/tactics/crane_tactic.h"
#include "game/fighters/tactics/train_tactic.h"
#include "game/fighters/tactics/truck_tactic.h"
#include "support/map_test.h"

namespace dustup {
namespace {

constexpr int kTrain = 3;
constexpr int kTruck = 4;
constexpr int kCranes = 7;
constexpr int kCarousel = 14;

class MovingMaps : public OnAMap {
protected:
    // Null when the fighter's root has no parent, that is, when it rides nothing.
    static const GameObject* RideOf(const Brain& fighter) { return fighter.FighterRoot().Parent(); }
};

using MovingMapsSoak = MovingMaps;

TEST_F(MovingMapsSoak, WhoeverStandsStillRidesAlong) {
    for (const int map : {kTrain, kTruck, kCranes, kCarousel}) {
        SCOPED_TRACE(map);
        BeginPeacefully(map);
        for (AiActions* each : FindAllInScene<AiActions>()) each->SetEnabled(false);
        // Leftover speed would carry a fighter over its ride and look like slipping, so it is
        // removed before the places are noted.
        for (Brain* fighter : FindAllInScene<Brain>()) fighter->Require<RigidBody>().Stop();
        Step(2);

        const auto placeOnRide = [](const Brain& rider) {
            // Gives the place in the ride's own axes, so neither its travel nor its turning
            // counts. With a ride at (10, 0, 0) turned 90 degrees about y, a rider at (10, 0, -2)
            // is at (2, 0, 0).
            return glm::inverse(RideOf(rider)->Rotation()) * (rider.Position() - RideOf(rider)->Position());
        };
        // The list is taken once, so `places[i]` still belongs to `riders[i]` after the 65
        // seconds.
        const RefList<Brain> riders = FindAllInScene<Brain>();
        std::vector<Vec3> places;
        for (const Brain* rider : riders) {
            ASSERT_TRUE(RideOf(*rider));
            places.push_back(placeOnRide(*rider));
        }
        Advance(65s);
        for (int i = 0; i < Count(riders); ++i) {
            ASSERT_TRUE(RideOf(*riders[i]));
            EXPECT_TRUE(Near(placeOnRide(*riders[i]), places[i], 1));
        }
    }
}

TEST_F(MovingMaps, TheTrackAndTheRoadKillWhatFallsAndCarryItAway) {
    for (const int map : {kTrain, kTruck}) {
        BeginPeacefully(map);
        ASSERT_TRUE(Drop(bot(0), {8.5f, -1, -4})) << map;
        Advance(2s);
        // The body started at z -4, so it must have been carried at least 16 further.
        EXPECT_LT(bot(0).Position().z, -20) << map;
    }
}

TEST_F(MovingMaps, TheTrainsPadsLeadFromCoachToCoachAndABotFollows) {
    BeginPeacefully(kTrain);
    const auto coachOf = [](Brain& fighter) { return fighter.Require<WagonChild>().CurrentWagonIndex; };
    for (const int coach : {1, 2, 1}) {
        // The pad is looked up from the coach the player is on now. The pad of coach 1 must lead
        // to 2, and that of coach 2 back to 1.
        Put(player(), AiDataTrain::Instance().GetRoofSpring(coachOf(player())).Position());
        Advance(2.5s);
        EXPECT_EQ(coachOf(player()), coach);
        EXPECT_NEAR(player().Position().y, 0, 0.2f);
    }
    EXPECT_GT(coachOf(bot(0)), 0);
    // A height above -1 means that no bot fell between the coaches.
    for (const int each : {0, 1, 2}) EXPECT_GT(bot(each).Position().y, -1);
}

TEST_F(MovingMaps, ALorrySwervesInCloseEnoughToWalkAcross) {
    BeginPeacefully(kTruck);
    // Noted before the wait, so the roof to reach stays the same one while the lorries move.
    const GameObject& nextRoof = *RideOf(bot(1));
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Distance(nextRoof.Position(), RideOf(player())->Position()) < 8.9f; }, 16s));
    Put(bot(0), {2, 0, 7});
    Put(player(), {-3, 0, 0});
    Steer(kLeft);
    // A changed parent is the proof that the player crossed, as the position alone would not tell
    // the roofs apart.
    EXPECT_TRUE(AdvanceUntil([&] { return RideOf(player()) == &nextRoof; }, 1s));
}

TEST_F(MovingMaps, TheCranesPartAndMeetAgainOverWaterThatCountsForItsMission) {
    TrackMissions({Mission::WeeklyEnemyIntoWater});
    BeginPeacefully(kCranes);
    const AiDataCrane& cranes = AiDataCrane::Instance();
    EXPECT_TRUE(cranes.CranesAreClose);
    Advance(7s);
    EXPECT_FALSE(cranes.CranesAreClose);
    // While the cranes are apart, the first boundary has to be active.
    EXPECT_TRUE(cranes.aiBoundaries.front()->IsActive());

    ASSERT_TRUE(Drop(bot(0), kZero));
    EXPECT_EQ(prefs().GetInt("enemyWater"), 1);
    // Seven seconds bring them apart, and they must meet again within three more after the drop.
    EXPECT_TRUE(AdvanceUntil([&] { return cranes.CranesAreClose; }, 3s));
}

TEST_F(MovingMaps, OnTheWheelABotJumpsDownToThePlayerButNeverWalksOffAfterOneAbove) {
    BeginPeacefully(kCarousel);
    // Kept from the start, so that the later checks can tell whether bot 2 ever changed cabins and
    // whether the player reached this one.
    const GameObject* cabinAhead = RideOf(bot(2));
    Put(player(), RideOf(player())->Position() + Vec3(2, 0, 0));
    Advance(7s);
    EXPECT_EQ(RideOf(bot(1)), RideOf(player()));
    EXPECT_EQ(RideOf(bot(2)), cabinAhead);

    Put(player(), RideOf(player())->Position() + Vec3(4, 0, 0));
    Steer(kRight);
    // The push ends after 0.7 seconds, and the rest of the way is covered without steering.
    Advance(0.7s);
    LiftFinger();
    Advance(1.5s);
    EXPECT_EQ(RideOf(player()), cabinAhead);
    EXPECT_TRUE(Drop(bot(0), {40, 10, 0}));
}

}  // namespace
}  // namespace dustup
