/*
 * Checks the surfaces that change how a fighter moves: acid, hover ground and climbable walls.
 * Each test adds the needed component and scenery while the scene is furnished, then puts the
 * fighter in place and lets time run. A fighter left in acid is counted down; it then either dies
 * or is replaced by a crawling half, whose end decides its fate.
 */
#include "engine/ui/text.h"
#include "game/core/round/game_events.h"
#include "game/fighters/locomotion/character_climber.h"
#include "game/fighters/locomotion/character_half_controls.h"
#include "game/fighters/locomotion/character_hover.h"
#include "game/fighters/locomotion/character_on_acid.h"
#include "game/levels/mechanisms/acid.h"
#include "game/presentation/cameras/follow_camera.h"
#include "support/level_test.h"

namespace dustup {
namespace {

constexpr Vec3 kPool{30, 0, 0};

class Surfaces : public LevelTest {
protected:
    /// A pool lies on the floor, and more acid under all of it. The first bot has a half body.
    void StartOnAcid(int bots) {
        StartPeacefully({.bots = bots, .furnish = [](Scene& scene) {
                             AddVolume(scene, kPool, {20, 1, 20}).SetLayer(kAcidLayer);
                             // This sheet also lies below the floor outside the pool, so a fighter
                             // standing there has acid beneath it and must still count as being
                             // out.
                             AddVolume(scene, {0, -2, 0}, {200, 1, 200}).SetLayer(kAcidLayer);
                             for (Brain* fighter : FightersOf(scene)) {
                                 auto& onAcid = fighter->Owner().Add<CharacterOnAcid>();
                                 onAcid.AcidMask = LayerMask::Of(kAcidLayer);
                                 onAcid.Timer = fighter->Owner().CreateChild("Timer").Add<WorldText>();
                             }
                             auto& acid = scene.Add<AcidFunctionallity>();
                             // Index 0 is the player, so index 1 is the first bot.
                             acid.AiBrain1 = FightersOf(scene)[1];
                             // Both halves wait inactive in the scene until a split needs them.
                             acid.Ai1HalfObject = scene.Spawn(BotHalfPrefab(), {.active = false});
                             acid.PlayerHalfObject = scene.Spawn(PlayerHalfPrefab(), {.active = false});
                         }});
        AcidFunctionallity::Instance().PlayerFollowCamera = FollowCamera::Instance();
    }

    static std::string CountdownOf(const Brain& fighter) {
        return fighter.Require<CharacterOnAcid>().Timer->String();
    }

    /// Six units high, with its face at z = 2.
    static void AddWall(Scene& scene) {
        GameObject& wall = AddPlatform(scene, {0, 3, 6}, {8, 6, 8});
        wall.tag = "Climb";
        wall.SetLayer(kObjectLayer);
    }
};

TEST_F(Surfaces, AcidCountsDownAfreshEachTimeAndASplitBotDiesWithItsHalf) {
    StartOnAcid(2);
    Put(bot(0), kPool);
    // Of three seconds half a second is left, shown as 1. Leaving the pool clears the text.
    Advance(2.5s);
    EXPECT_EQ(CountdownOf(bot(0)), "1");
    Put(bot(0), {0, 0, 20});
    Step(2);
    EXPECT_EQ(CountdownOf(bot(0)), "");

    Put(bot(0), kPool);
    // Six units from the centre is still inside the pool, which reaches 10 to each side.
    Put(bot(1), kPool + kForward * 6.f);
    // The full three seconds run again: had the earlier 2.5 s counted, bot 0 would have split long
    // before this check.
    Advance(3.05s);
    EXPECT_EQ(CountdownOf(bot(0)), "0");
    Advance(0.2s);
    EXPECT_TRUE(Near(The<CharacterHalfControls>().Position(), kPool, 1));
    // The split bot is hidden but not yet dead, since its half still lives. Bot 1 has no half and
    // dies at once.
    EXPECT_FALSE(bot(0).Owner().IsActive() || bot(0).Dead());
    EXPECT_TRUE(bot(1).Dead());

    // The half lasts about ten seconds; its end kills bot 0, and with both bots dead the round is
    // over.
    Advance(10.2s);
    EXPECT_TRUE(bot(0).Dead());
    EXPECT_TRUE(GameEvents::Instance().RoundIsOver);
}

TEST_F(Surfaces, TheRevivedPlayerSplitsTooAndItsHalfLosesTheRound) {
    StartOnAcid(1);
    // The revival is used up first, so the loss of the half must end the round without another
    // offer.
    Revive();
    Put(player(), kPool);
    Advance(1.5s);
    EXPECT_TRUE(player().Require<CharacterOnAcid>().Timer->IsLive());
    Advance(2s);
    EXPECT_EQ(FollowCamera::Instance().target, &The<CharacterHalfControls>().Owner());

    Advance(10s);
    EXPECT_TRUE(GameEvents::Instance().RoundIsOver);
    EXPECT_FALSE(OfferIsOpen());
}

TEST_F(Surfaces, HoveringFollowsTheGroundBelowAndLastsOverAGap) {
    StartPeacefully({.furnish = [](Scene& scene) {
        FightersOf(scene)[0]->Owner().Add<CharacterHover>();
        for (const float x : {20.f, 40.f}) {
            GameObject& ground = AddPlatform(scene, {x, -0.5f, 0}, {6, 1, 6});
            ground.SetLayer(kHoverLayer);
            // Only the first platform carries the tag, though both are on the hover layer.
            if (x == 20) ground.tag = CharacterHover::HOVER;
        }
    }});
    // The platforms span x from 17 to 23 and from 37 to 43. Hovering starts at 20, holds over the
    // gap at 30 where there is no ground to read, and ends at 40 on untagged ground.
    const std::pair<float, int> walk[] = {{10, 0}, {20, 1}, {30, 1}, {40, 0}};
    for (const auto& [x, hovering] : walk) {
        Put(player(), {x, 0, 0});
        Step(5);
        EXPECT_EQ(player().Hovering, hovering) << x;
    }
}

TEST_F(Surfaces, AClimberLeadsThePlayerUpAWallAndOntoItsLedge) {
    StartPeacefully({.botPlaces = {{30, 0, 0}}, .furnish = [](Scene& scene) {
                         AddWall(scene);
                         GameObject& feeler = FightersOf(scene)[0]->Owner().CreateChild("Climber", {0, 1, 1});
                         // The feeler sits at z = 1 with a radius of 1.5, so it overlaps the wall
                         // face at z = 2 from the start.
                         feeler.Add<SphereCollider>(1.5f).isTrigger = true;
                         feeler.Add<CharacterClimber>().ClimberMask = LayerMask::Of(kObjectLayer);
                     }});
    CharacterClimber& climber = The<CharacterClimber>();
    EXPECT_TRUE(Near(climber.CharLookDir, kForward, 0.01f));

    const bool reachedLedge = AdvanceUntil([&] {
        // The climber is moved along its own forward direction before each check, and the climb is
        // over once Functional turns false.
        climber.Move(climber.CharForward);
        return !climber.Functional;
    });
    EXPECT_TRUE(reachedLedge);
    Advance(2s);
    // The wall is 6 high, so this height means that the player stands on top.
    EXPECT_NEAR(player().Position().y, 6, 0.1f);
}

TEST_F(Surfaces, LosingTheWallEndsAWalkingClimbAtThreeUnitsASecond) {
    StartPeacefully({.furnish = [](Scene& scene) {
        FightersOf(scene)[0]->Owner().Add<CharacterWalkClimb>().climbHelper = scene.Create("Helper");
    }});
    RigidBody& body = player().Require<RigidBody>();
    // High in the open there is no wall in reach, so the climb set by hand below must end in the
    // next step.
    Put(player(), {0, 20, 0});
    body.velocity = {0, 12, 0};
    player().SetClimbing(true);
    Step();

    EXPECT_FALSE(player().Climbing());
    // The upward speed is cut from 12 to 3, which keeps the player from shooting up when the wall
    // ends.
    EXPECT_TRUE(Near(body.velocity, {0, 3, 0}, 0.01f));
}

}  // namespace
}  // namespace dustup
