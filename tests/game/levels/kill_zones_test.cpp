/*
 * Puts fighters, and in one case a weapon, into the places that take them out of the round, then
 * checks who died, who was hidden and what was counted. Most tests build one zone around kZone,
 * move fighters in with Put and let a few frames or a second pass. The car and the floor holes
 * work by time instead, so their tests depend on how long they advance before looking.
 */
#include "game/core/round/game_speed.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/levels/kill_zones/fallen_collector.h"
#include "game/levels/kill_zones/floor_hole.h"
#include "game/levels/kill_zones/floor_holes_manager.h"
#include "game/levels/kill_zones/kill_zone.h"
#include "game/levels/vehicles/highway.h"
#include "support/level_test.h"

namespace dustup {
namespace {

using KillZones = LevelTest;

constexpr Vec3 kZone{30, 0, 0};

TEST_F(KillZones, EachKillsAndHidesAndCreditsOnlyThePlayersVictims) {
    TrackMissions(
        {Mission::WeeklyEnemyIntoHelicopter, Mission::WeeklyEnemyIntoEngine, Mission::WeeklyEnemyIntoGoal});
    const struct {
        std::function<void(GameObject&, ParticleEffect&)> add;
        // Running totals in the order helicopter, engine, goal. They carry over from one zone to
        // the next, so the order of the table matters: the jet engine makes {1, 1, 0} and the
        // plane engine, two rows later, {1, 2, 1}.
        std::array<int, 3> totals;
        // Rows that leave this out get false, so there the halved game speed must survive the
        // kill.
        bool endsSlowMotion;
    } zones[] = {
        {[](auto& zone, auto& vfx) { zone.template Add<HelicopterBlade>().myCrushVfx = vfx; },
         {1, 0, 0},
         true},
        {[](auto& zone, auto& vfx) { zone.template Add<TurbinDeathCollider>().myCrushVfx = vfx; }, {1, 0, 0}},
        {[](auto& zone, auto& vfx) { zone.template Add<JetEngine>().explosionVfx = vfx; }, {1, 1, 0}},
        {[](auto& zone, auto& vfx) { zone.template Add<FootballGate>().goalVfx = vfx; }, {1, 1, 1}},
        {[](GameObject& zone, auto& vfx) {
             auto& engine = zone.Add<PlaneEngine>();
             engine.explosionVfx = engine.engineVfx = engine.booldShedVfx = vfx;
         },
         {1, 2, 1}},
    };
    for (const auto& zone : zones) {
        StartPeacefully({.bots = 3, .furnish = [&](Scene& scene) {
                             zone.add(AddVolume(scene, kZone, {4, 8, 20}), AddEffect(scene));
                         }});
        GameSpeed::Instance().Set(0.5f);
        // The first bot alone has the player as its killer. Two bots die in each zone, yet a total
        // grows by one at most.
        bot(0).myKiller = player();
        Put(bot(0), kZone + kForward * 5.f);
        Put(bot(1), kZone + kBack * 5.f);
        // The zone reaches from x 28 to 32 and this bot stands at 26.8, so its body stays 1.2
        // outside; a zone that took any touching collider for the fighter would kill it.
        Put(bot(2), kZone + kLeft * 3.2f);  // Only its hand and its punch zone reach in.
        Step(3);

        for (const int killed : {0, 1}) EXPECT_TRUE(bot(killed).Dead() && !bot(killed).Owner().IsActive());
        EXPECT_FALSE(bot(2).Dead());
        EXPECT_EQ(Time::Scale(), zone.endsSlowMotion ? 1 : 0.5f);
        EXPECT_EQ(zone.totals, (std::array{prefs().GetInt("enemyHelicpter"), prefs().GetInt("enemyEngine"),
                                           prefs().GetInt("enemyGoal")}));
    }
}

TEST_F(KillZones, TheGoalWritesWhomItHidesToTheLog) {
    StartPeacefully({.furnish = [](Scene& scene) {
        AddVolume(scene, kZone, {4, 8, 20}).Add<FootballGate>().goalVfx = AddEffect(scene);
    }});
    // The name is read before the zone acts, and the log is searched only once the root is known
    // to be hidden.
    const std::string hidden = bot(0).FighterRoot().name;
    Put(bot(0), kZone);
    Step(3);

    ASSERT_FALSE(bot(0).FighterRoot().IsActive());
    EXPECT_TRUE(Logged(fmt::format("out of the round: {}", hidden)));
}

TEST_F(KillZones, ACarRunsDownTheStandingAndTheLyingAndStopsAtTheRoadsEnd) {
    GameObject* car = nullptr;
    StartPeacefully({.bots = 3, .botPlaces = {{30, 0, -10}, {30, 0, 10}}, .furnish = [&](Scene& scene) {
                         auto& pool = scene.Add<CarPooler>();
                         // The six lane points are one and the same, so whichever the pool picks,
                         // the car starts at z -25 and passes the bots at z -10 and 10.
                         pool.frontA = pool.frontB = pool.frontC = pool.backA = pool.backB = pool.backC =
                             scene.Create("Lane", {30, 1.6f, -25});
                         car = &pool.Owner().CreateChild("Car");
                         car->Add<BoxCollider>(Vec3(4, 3, 7));
                         car->Add<RigidBody>().SetKinematic(true);
                         car->Add<HighwayVehicleMovement>().crushVfx = AddEffect(scene);
                         AddVolume(scene, {30, 0, 25}, Vec3(6)).Add<CarDisabler>();
                     }});
    // The second bot is unpinned and lies in the car's way, the first is left standing.
    bot(1).SetUnpin();
    // 1.9 s has to cover the whole run, from z -25 past both bots to the disabler at z 25.
    Advance(1.9s);

    EXPECT_TRUE(bot(0).Dead());
    EXPECT_TRUE(bot(1).Dead());
    EXPECT_FALSE(car->IsActive());
}

TEST_F(KillZones, ARoadTakesAwayFightersAndBreaksLooseWeapons) {
    GameObject* scenery = nullptr;
    StartPeacefully({.furnish = [&](Scene& scene) {
        scenery = &scene.Create("Scenery");
        AddPlatform(scene, kZone, {10, 1, 10}).Add<Roads>().Owner().SetParent(scenery);
    }});
    Put(bot(0), kZone + kUp);
    const LightObjectPhysics& club = DropWeapon(kZone + Vec3(3, 1, 3));
    Advance(1s);

    // The fighter is hung under the road's parent, not under the road itself, and is listed once.
    EXPECT_EQ(bot(0).FighterRoot().Parent(), scenery);
    EXPECT_EQ(The<Roads>().fallenBrains.size(), 1u);
    EXPECT_FALSE(club.Owner().IsActive());
}

TEST_F(KillZones, FloorHolesComeInGrowingWavesAndBurnOnlyAfterTheirWarning) {
    constexpr int kHoles = 12;
    RefList<FloorHole> holes;
    StartPeacefully({.bots = 2, .furnish = [&](Scene& scene) {
                         scene.Add<FloorHolesManager>();
                         for (int i = 0; i < kHoles; ++i) {
                             FloorHole& hole = *holes.emplace_back(scene.Add<FloorHole>());
                             hole.smoke = AddEffect(scene);
                             // Looping keeps the smoke emitting through the warning, which is how
                             // the test recognises a hole about to burn.
                             hole.smoke->recipe.emission.loop = true;
                             hole.fire = AddEffect(scene);
                             // The volumes are 3 wide and 5 apart, from x -30 to 25, so a fighter
                             // on one hole touches no neighbour.
                             hole.deathCollider = AddVolume(scene, {i * 5 - 30, 0, -30}, Vec3(3));
                             hole.deathCollider->Add<FloorFireDeathTrigger>();
                             hole.deathCollider->SetActive(false);
                         }
                     }});
    Advance(7.5s);
    // Which holes open first is not fixed here, so the test looks for one that smokes and puts the
    // bot there.
    const auto smoking =
        std::find_if(holes.begin(), holes.end(), [](auto& hole) { return hole->smoke->IsEmitting(); });
    ASSERT_NE(smoking, holes.end());
    Put(bot(0), (*smoking)->deathCollider->Position());
    // 2 s later the bot is still unharmed, and 1 s after that it burns, although it stood over the
    // hole the whole time.
    Advance(2s);
    EXPECT_FALSE(bot(0).Burning);
    Advance(1s);
    EXPECT_TRUE(bot(0).Burning);

    // The first count is taken 10.5 s after the start (7.5 + 2 + 1) and the others follow 10.5 s
    // apart. The number of active colliders climbs to 12 and stays there, as there are no more
    // holes to open.
    for (const int expected : {2, 4, 6, 10, kHoles, kHoles}) {
        EXPECT_EQ(expected, std::count_if(holes.begin(), holes.end(),
                                          [](auto& hole) { return hole->deathCollider->IsActive(); }));
        Advance(10.5s);
    }
    EXPECT_TRUE(bot(0).Dead());
}

}  // namespace
}  // namespace dustup
