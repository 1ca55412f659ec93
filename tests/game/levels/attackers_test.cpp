/*
 * Plays through the dangers that strike fighters from outside: bombs, fireballs, rockets and a
 * giant. The fixture's static helpers build the pieces while the scene is being furnished, and the
 * tests then step time across the moment of the strike, checking just before and just after it.
 * Bombs, fireballs and rockets share the one blast volume that AddBlast hangs on VfxManager, so it
 * has to be there before any of them goes off.
 */
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/combat/item_generator.h"
#include "game/fighters/combat/light_object_physics.h"
#include "game/fighters/tactics/bomb_tactic.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/levels/attackers/bomb_explosion.h"
#include "game/levels/attackers/bomb_spawner.h"
#include "game/levels/attackers/missile_spawner.h"
#include "game/levels/attackers/troll_movement.h"
#include "game/levels/attackers/troll_triggers.h"
#include "game/presentation/effects/vfx_manager.h"
#include "support/level_test.h"

namespace dustup {
namespace {

class Attackers : public LevelTest {
protected:
    static void AddBlast(Scene& scene) {
        VfxManager& effects = Asleep<VfxManager>(scene);
        // VfxManager holds a single blast volume, so a second call leaves the existing one alone.
        if (effects.bombTrigger) return;
        effects.bombTrigger = AddVolume(scene, kZero, Vec3(8));
        effects.bombTrigger->Add<BombEffectTrigger>();
        // The volume starts inactive; left active, it would lie at the origin as a live blast from
        // the first frame.
        effects.bombTrigger->SetActive(false);
    }

    static ParticleEffect& AddLoudEffect(Scene& scene) {
        ParticleEffect& effect = AddEffect(scene);
        effect.Owner().Add<AudioSource>();
        return effect;
    }

    static void AddBombs(Scene& scene, int count, const DropArea& area) {
        AddBlast(scene);
        BombSpawner& spawner = scene.Add<BombSpawner>();
        // Assigning through the base reference copies just the DropArea part and leaves the
        // spawner's other fields as they were.
        static_cast<DropArea&>(spawner) = area;
        for (int i = 0; i < count; ++i) {
            // The bombs are made in advance as children of the spawner, so count is also the
            // number that can be in play at once.
            GameObject& bomb = spawner.Owner().CreateChild("Bomb");
            bomb.SetLayer(kPropLayer);
            bomb.Add<RigidBody>(5);
            bomb.Add<SphereCollider>(0.7f);
            bomb.Add<GrabbableObject>(Grabbable::Light);
            bomb.Add<LightObjectPhysics>().weaponAnhcor = {0, 0.7f, 0};
            auto& fuse = bomb.Add<BombExplosion>();
            fuse.bombFuseVfx = fuse.radiusIndicatorVfx = AddEffect(scene);
        }
    }
};

TEST_F(Attackers, ABombGoesOffFourSecondsAfterItIsTakenAndItsVictimGetsUpAgain) {
    // The bomb drops at z -1.5 from a height of 1, close enough for the player to pick it up
    // without being steered.
    Start({.furnish = [](Scene& scene) { AddBombs(scene, 1, {.minZ = -1.5f, .maxZ = -1.5f, .height = 1}); }});
    ASSERT_TRUE(AdvanceUntil([] { return player().Grabbing(); }, 2s));
    BombExplosion& bomb = The<BombExplosion>();
    // A bomb in somebody's hands is not on offer, so GetBomb finds nothing, though one exists.
    EXPECT_FALSE(BombSpawner::Instance().GetBomb(kZero));
    // The checks at 3.9 s and 4.2 s after the grab enclose the four seconds.
    Advance(3.9s);
    EXPECT_TRUE(player().IsStanding());

    Advance(0.3s);
    EXPECT_TRUE(player().IsKnockedOut());
    EXPECT_FALSE(player().Grabbing());
    EXPECT_FALSE(bomb.activated);
    EXPECT_TRUE(AdvanceUntil([] { return player().IsStanding(); }));
    // The same object is offered again after the blast: bombs are reused, not created anew.
    EXPECT_EQ(BombSpawner::Instance().GetBomb(kZero), &bomb);
}

TEST_F(Attackers, BombsFallOneIntoEachHalfAndALostOneComesBack) {
    // The five numbers are x from 20 to 25, z from -10 to 10 and height 3. The z range is cut at
    // 0, and the first bomb belongs to the lower half, the second to the upper.
    StartPeacefully({.furnish = [](Scene& scene) { AddBombs(scene, 2, {20, 25, -10, 10, 3}); }});
    Advance(1.1s);
    // Held by reference, so the later size checks see the list as it changes.
    const RefList<GameObject>& lying = BombSpawner::Instance().spawnedBombs;
    ASSERT_EQ(lying.size(), 2u);
    EXPECT_LE(lying[0]->Position().z, 0);
    EXPECT_GE(lying[1]->Position().z, 0);

    // At y -30 the bomb counts as lost: within two frames it leaves the list and the count of
    // weapons in game is back to 0, and within 5 s a bomb has taken its place.
    lying[0]->SetPosition({0, -30, 0});
    Step(2);
    EXPECT_EQ(lying.size(), 1u);
    EXPECT_EQ(ItemGenerator::Instance().weaponIsInGame, 0);
    Advance(5s);
    EXPECT_EQ(lying.size(), 2u);
}

TEST_F(Attackers, ABombBotFetchesABombAndSoonThrowsItWhileItsRivalRuns) {
    Start({.bots = 2,
           .botPlaces = {{20, 0, 26}, {20, 0, 0}},
           .botsAct = true,
           .steering = BotSteering::Physical,
           .furnish = [](Scene& scene) {
               // Equal limits pin the drop to x 20, z 20. The first bot starts 6 away from it and
               // the second 20, so the first gets there sooner.
               AddBombs(scene, 1, {20, 20, 20, 20, 1});
               Asleep<AiManager>(scene).SpecialActions = true;
               for (const int i : {1, 2}) FightersOf(scene)[i]->Owner().Add<AiSpecialBomb>();
           }});
    ASSERT_TRUE(AdvanceUntil([] { return bot(0).Grabbing(); }, 4s));
    EXPECT_TRUE(bot(0).Require<AiSpecialBomb>().hasBomb);
    const float rivalStart = bot(1).Position().x;
    // 0.9 s is far short of the four-second fuse, so an empty hand means the bomb was thrown, not
    // that it burst.
    Advance(0.9s);

    EXPECT_LT(bot(1).Position().x, rivalStart - 2);
    EXPECT_FALSE(bot(0).Grabbing());
}

TEST_F(Attackers, AFireballBurstsWhereItsShadowWarned) {
    StartPeacefully({.furnish = [](Scene& scene) {
        AddBlast(scene);
        auto& spawner = scene.Add<FireballSpawner>();
        // Both ranges have no width, which fixes the target at {0, 0, 15} and lets the test know
        // where the burst must be.
        static_cast<DropArea&>(spawner) = {0, 0, 15, 15, 0};
        spawner.warningShadowVfx = AddEffect(scene);
        spawner.explosionVfx = AddLoudEffect(scene);
        GameObject& ball = spawner.Owner().CreateChild("Fireball", kZero, Euler(60, 90, 0));
        ball.Add<SphereCollider>().isTrigger = true;
        ball.Add<RigidBody>().SetKinematic(true);
        ball.Add<StrongholdFireball>();
    }});
    // The bot must still stand after 2.1 s and be down by 2.4 s, so the warning lasts at least
    // until the first check.
    Advance(2.1s);
    EXPECT_TRUE(bot(0).IsStanding());
    Advance(0.3s);

    EXPECT_TRUE(Near(FireballSpawner::Instance().explosionVfx->Position(), {0, 0, 15}, 1));
    EXPECT_TRUE(bot(0).IsKnockedOut());
    EXPECT_TRUE(player().IsStanding());
}

TEST_F(Attackers, ARocketDivesOverTheGroundAndBurstsOnIt) {
    StartPeacefully({.furnish = [](Scene& scene) {
        AddBlast(scene);
        auto& spawner = scene.Create("Battery", {0, 10, 70}).Add<RocketSpawner>();
        spawner.rocketExplosion = AddLoudEffect(scene);
        spawner.rocketPrefab = {"Rocket", [](GameObject& rocket) { rocket.Add<WWRocket>(); }};
    }});
    Advance(2.5s);
    WWRocket& rocket = The<WWRocket>();
    // In 2.5 s the rocket has come 15 nearer from z 70 and sunk about 4.5 from a height of 10.
    EXPECT_NEAR(rocket.Position().z, 55, 0.5f);
    EXPECT_NEAR(rocket.Position().y, 5.5f, 1);

    // Two hits are reported with no frame between them, and the rocket must end up inactive with
    // its explosion at the place where it stopped.
    for (int particle = 0; particle < 2; ++particle) rocket.OnParticleCollision(player().Owner());
    EXPECT_FALSE(rocket.Owner().IsActive());
    EXPECT_EQ(RocketSpawner::Instance().rocketExplosion->Position(), rocket.Position());
}

TEST_F(Attackers, TheGiantChasesAttacksAndForgetsTheDead) {
    StartPeacefully({.bots = 2, .furnish = [](Scene& scene) {
                         for (Brain* fighter : FightersOf(scene)) fighter->Owner().Add<AiDangerDetector>();
                         GameObject& giant = scene.Create("Giant", {40, 0, 0});
                         giant.Add<NavAgent>().speed = 8;
                         giant.Add<Animator>();
                         // Two stations just 1 apart: the giant hardly moves between them, yet a
                         // change of station can be seen.
                         giant.Add<TrollMovement>().stations = {scene.Create("A", {40, 0, 0}),
                                                                scene.Create("B", {40, 0, 1})};
                         GameObject& reach = giant.CreateChild("Reach");
                         reach.Add<SphereCollider>(5.f).isTrigger = true;
                         reach.Add<TrollHitTrigger>();
                         AddVolume(scene, {25, 0, 20}, Vec3(6)).Add<TrollDetectionArea>();

                         // The club hangs at y 50, away from the fighters, until the test brings
                         // it down on the victim.
                         auto& club = AddVolume(scene, {0, 50, 0}, Vec3(2)).Add<TrollWeapon>();
                         club.CharacterGoo = {"Goo", [](GameObject&) {}};
                         club.explosionVfx = club.crusherVfx = AddEffect(scene);
                     }});
    TrollMovement& giant = TrollMovement::Instance();
    const NavAgent& agent = giant.Require<NavAgent>();
    // The bot stands in the detection area, 25 from the giant in a straight line (15 in x, 20 in
    // z). The agent being switched off marks the end of the chase.
    Put(bot(0), {25, 0, 20});
    ASSERT_TRUE(AdvanceUntil([&] { return !agent.IsEnabled(); }));
    EXPECT_EQ(giant.currentTarget, &bot(0));

    The<TrollWeapon>().Owner().SetPosition(bot(0).Position());
    // Remembered before the attack finishes, because the giant is expected to pick the other
    // station afterwards.
    const GameObject* station = giant.currentStation;
    Step(2);
    // The test calls the end of the roar itself instead of waiting for an animation to report it.
    giant.OnRoarAnimationFinished();
    EXPECT_TRUE(bot(0).Dead());
    EXPECT_TRUE(World::Get().FindObject("Goo"));
    EXPECT_NE(giant.currentStation, station);

    // With the player as a target, a revive has to clear both the current target and the waiting
    // list, or the giant would go on after someone from before the revive.
    giant.ReceiveTarget(player());
    Revive();
    EXPECT_FALSE(giant.currentTarget);
    EXPECT_TRUE(giant.targetList.empty());
}

}  // namespace
}  // namespace dustup
