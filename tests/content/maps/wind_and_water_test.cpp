/*
 * Exercises four maps where water, wind or a press takes fighters out, and checks that bots can
 * get about on two of them. Most scenes place fighters, advance time and look at who is left in
 * play; the deck test first surveys the ground by sphere casts and path queries, then sends a real
 * bot to the worst spot it found. Mission counts are read back from the stored preferences.
 */
#include "content/layers.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_world.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/brain/puppets_manager.h"
#include "game/fighters/locomotion/character_half_controls.h"
#include "game/levels/kill_zones/kill_zone.h"
#include "game/levels/mechanisms/turbin_functions.h"
#include "game/levels/scenery/object_rotator.h"
#include "game/levels/scenery/spin_blur.h"
#include "game/levels/traps/pressing_hydraulic.h"
#include "support/map_test.h"

namespace dustup {
namespace {

constexpr int kShip = 8;
constexpr int kLighthouse = 10;
constexpr int kIsland = 16;
constexpr int kTurbine = 17;

class WindAndWater : public OnAMap {
protected:
    // The character must have a skinned renderer somewhere below it, since the search result is
    // dereferenced unchecked. The returned reference points into that renderer.
    static const MaterialPtr& SkinOf(const GameObject& character) {
        return character.GetInChildren<SkinnedMeshRenderer>(GameObject::Search::All)->material;
    }
};

TEST_F(WindAndWater, TheShipsPressClearsAHeadAndThenLeavesAPuddleOfEachVictim) {
    TrackMissions({Mission::WeeklyEnemyIntoGiantBall});
    BeginStill(kShip);
    const PressingHydraulic& press = The<PressingHydraulic>();
    // A copy with the height taken out, so it stays a fixed spot on the deck while the press
    // itself moves.
    const Vec3 anvil = Flat(press.Position());
    Advance(1.5s);
    Put(player(), anvil + kLeft);
    Advance(1s);
    EXPECT_FALSE(player().Dead());

    ASSERT_TRUE(Drop(bot(3), anvil + kRight));
    EXPECT_TRUE(press.playerGoo->IsActive() && press.AiGoo_d->IsActive());
    EXPECT_FALSE(press.AiGoo->IsActive());
    // Both the player and the bot have been pressed by now, yet the mission counts the bot alone.
    EXPECT_EQ(prefs().GetInt("enemyGiantBall"), 1);
}

/// Wherever a fighter can be knocked to on the deck, a bot can walk up to it: a corner that one fits in and
/// no path leads to would hold out against every bot for good.
TEST_F(WindAndWater, EveryPlaceOnTheShipsDeckWhereAFighterFitsIsWithinABotsReach) {
    constexpr float kFighterRadius = 0.8f;
    constexpr float kFighterHeight = 4;
    constexpr float kReach = 2;  // From where a bot stands to the middle of a fighter that it can punch.
    constexpr float kStep = 0.25f;
    BeginStill(kShip);
    const NavMesh& mesh = *Navigation::Get().mesh;
    const Vec3 botsGround = bot(0).Position();

    const LayerMask solid = LayerMask::Of(kGroundLayer);
    // A standing fighter is a column of its own width: nothing may come into it before the deck does.
    const auto fits = [&](Vec3 ground) {
        // The sphere's centre starts 4 above the ground and rests 0.8 above it, so a clear drop is
        // 3.2. A hit at 2.7 means something 0.5 high is in the way, and no hit within 3.3 means
        // there is no deck; both are refused, while 0.05 is allowed for rounding.
        const float drop = kFighterHeight - kFighterRadius;
        const std::optional<RayHit> hit = PhysicsWorld::Get().SphereCast(
            ground + kUp * kFighterHeight, kFighterRadius, kDown, drop + 0.1f, solid, QueryTriggers::Ignore);
        return hit && hit->distance > drop - 0.05f;
    };
    // Gives the level distance from a place to the nearest walkable point that a bot can get to.
    // No walkable point nearby, or a path that stops short, gives infinity, so such a place
    // outranks any measured gap.
    const auto gapToTheBots = [&](Vec3 ground) {
        const std::optional<Vec3> near = mesh.NearestPoint(ground, {kReach * 2, 1, kReach * 2});
        if (!near || mesh.FindPath(botsGround, *near).status != NavPathStatus::Complete) return kInfinity;
        return Length(Flat(*near - ground));
    };

    std::optional<Vec3> hideout;
    float widestGap = 0;
    // The whole deck, from the bow to the freight.
    for (int column = -32; column <= 32; ++column) {
        for (int row = -66; row <= 48; ++row) {
            const Vec3 ground = Vec3{static_cast<float>(column), 0, static_cast<float>(row)} * kStep;
            // A place where no fighter fits scores 0 and so can never become the hideout.
            const float gap = fits(ground) ? gapToTheBots(ground) : 0;
            // This comparison must come before the maximum is raised, or it would never hold.
            // Being strict, it keeps the first of several equal gaps.
            if (gap > widestGap) hideout = ground;
            widestGap = std::max(widestGap, gap);
        }
    }
    // Also guards the dereferences below, as the hideout stays empty when no gap is above 0.
    ASSERT_TRUE(hideout);
    const std::string where = fmt::format("at ({}, {})", hideout->x, hideout->z);
    EXPECT_LT(widestGap, kReach) << where;

    // The survey trusts the navigation mesh; this chase shows that a bot really gets there. Its
    // limit of 2.5 leaves half a unit beyond the reach used above.
    Put(player(), *hideout);
    AiActions& chaser = bot(0).Require<AiActions>();
    chaser.currentTarget = player();
    chaser.SetEnabled(true);
    EXPECT_TRUE(AdvanceUntil([] { return Distance(bot(0).Position(), player().Position()) < 2.5f; }, 15s))
        << where;
}

TEST_F(WindAndWater, TheSeaDrownsWhoeverGoesOverboard) {
    TrackMissions({Mission::WeeklyEnemyIntoWater});
    int drowned = 0;
    for (const int map : {kShip, kLighthouse}) {
        BeginStill(map);
        ASSERT_TRUE(Drop(bot(0), {-13, 0, 4})) << map;
        // The count is kept across both maps, so 1 is expected after the ship and 2 after the
        // lighthouse.
        EXPECT_EQ(prefs().GetInt("enemyWater"), ++drowned) << map;
    }
}

TEST_F(WindAndWater, ABotTakesPadAfterPadToReachThePlayerOnAnotherRock) {
    BeginStill(kLighthouse);
    AiActions& chaser = bot(0).Require<AiActions>();
    Put(bot(2), {-5, 0, 9});
    chaser.currentTarget = player();
    chaser.SetEnabled(true);
    EXPECT_TRUE(AdvanceUntil(
        [] { return !bot(0).IsJumping && Distance(bot(0).Position(), player().Position()) < 3; }, 15s));
}

TEST_F(WindAndWater, TheTideHalvesWhoeverStaysOnTheBeachAndSparesTheSummit) {
    BeginStill(kIsland);
    Put(bot(0), {0, -0.4f, -8});
    Put(player(), PuppetsManager::Instance().GetRandomSpawnPosition());
    Put(bot(1), {3, 0, 0});
    Advance(8s);
    EXPECT_TRUE(bot(0).IsInPlay());

    // Together with the check above, the tide has to take the bot between 8 s and 33 s after it
    // was placed.
    ASSERT_TRUE(AdvanceUntil([] { return !bot(0).IsInPlay(); }, 25s));
    const CharacterHalfControls& half = The<CharacterHalfControls>();
    // The half is a live object, so its position is copied here to measure the crawl against.
    const Vec3 split = half.Position();
    Advance(3s);
    EXPECT_GT(Distance(half.Position(), split), 1) << "it crawls";
    Advance(22s);
    // Leaving play and dying are separate: the bot is out of play once halved, but its death is
    // checked only 25 s later.
    EXPECT_TRUE(bot(0).Dead());
    EXPECT_TRUE(player().IsInPlay() && bot(1).IsInPlay());
}

TEST_F(WindAndWater, ThePlayersHalfWearsItsSkinAndCrawlsAshore) {
    constexpr int kFemaleSkin = 24;
    // The skin has to be stored before the map begins, because the player is expected to be
    // wearing it from the start.
    prefs().SetInt("CurrentSkinUniqueId", kFemaleSkin);
    BeginStill(kIsland);
    ASSERT_TRUE(player().Female);
    Put(player(), {0, -0.9f, -12});
    Advance(3.5s);
    const CharacterHalfControls& half = The<CharacterHalfControls>();
    EXPECT_EQ(SkinOf(half.Owner()), SkinOf(player().Owner()));

    Steer(kForward);
    Advance(3s);
    // Starting from z = -12, this asks for at least 6 units of progress towards the shore.
    EXPECT_GT(half.Position().z, -6);
}

TEST_F(WindAndWater, TheWindLiftsFightersAndSetsThemBackOnTheirFeetOrOnTheBlades) {
    BeginStill(kTurbine);
    ASSERT_TRUE(AdvanceUntil([] { return player().Hovering && bot(0).Hovering; }, 10s));

    // Face down into the wall, and then left alone.
    Steer(kLeft);
    Advance(2s);
    LiftFinger();
    EXPECT_GT(player().Position().x, -9);
    // Hanging 5 units above the deadly blades, the bot has them beneath it when the wind stops,
    // while the player comes down elsewhere.
    Put(bot(0), The<TurbinDeathCollider>().Position() + kUp * 5.f);

    ASSERT_TRUE(AdvanceUntil([] { return !The<TurbinFunctions>().TurbinIsOn; }));
    Advance(2s);
    EXPECT_FALSE(player().Hovering);
    EXPECT_TRUE(Near(player().Owner().Up(), kUp));
    EXPECT_TRUE(bot(0).Dead());
}

TEST_F(WindAndWater, TheFanWhirlsAtTwelveHundredDegreesASecondInABlurThatGoesWhenItStops) {
    BeginStill(kTurbine);
    const SpinBlur& blades = The<SpinBlur>();
    EXPECT_FALSE(blades.veil->IsEnabled());

    ASSERT_TRUE(AdvanceUntil([] { return The<TurbinFunctions>().TurbinIsOn; }, 10s));
    // The blur gets one step to follow the fan when it starts. No such step is given when it
    // stops, so the veil must already be off when that wait returns.
    Step();
    EXPECT_EQ(blades.spinner->speed, 1200);
    EXPECT_TRUE(blades.veil->IsEnabled());

    ASSERT_TRUE(AdvanceUntil([] { return !The<TurbinFunctions>().TurbinIsOn; }, 10s));
    EXPECT_FALSE(blades.veil->IsEnabled());
}

}  // namespace
}  // namespace dustup
