/*
 * Checks the attacks on four maps: bombs, rockets, fireballs and a giant. The scenes read live
 * scene state, such as the warning effect, the spawners and the giant's current target, and place
 * fighters by it. Timing carries much of the meaning: a fighter has to be unharmed at one moment
 * and hit before a later one.
 */
#include "engine/graphics/cameras/virtual_camera.h"
#include "game/core/round/game_events.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/tactics/fighter_tags.h"
#include "game/levels/attackers/bomb_explosion.h"
#include "game/levels/attackers/bomb_spawner.h"
#include "game/levels/attackers/missile_spawner.h"
#include "game/levels/attackers/troll_movement.h"
#include "game/levels/attackers/troll_triggers.h"
#include "support/map_test.h"

namespace dustup {
namespace {

constexpr int kTower = 15;
constexpr int kGiant = 18;
constexpr int kAirfield = 20;
constexpr int kStronghold = 22;

constexpr Vec3 kGiantsYard{0, -2.2f, 8};

class SiegeMaps : public OnAMap {
protected:
    /// The effect that is marking where something will land, if any.
    static const ParticleEffect* Warning() {
        for (const ParticleEffect* effect : FindAllInScene<ParticleEffect>()) {
            // The shape alone is not enough, because an effect can be in the scene without
            // playing.
            if (effect->recipe.look.shape == ParticleShape::Target && effect->IsPlaying()) return effect;
        }
        return nullptr;
    }
};

TEST_F(SiegeMaps, ABombStaysOnTheTowerUntilItIsTakenAndThenTossesItsHolder) {
    BeginStill(kTower);
    Advance(5s);
    BombExplosion* bomb = BombSpawner::Instance().GetBomb(kZero);
    ASSERT_TRUE(bomb);
    EXPECT_EQ(BombSpawner::Instance().spawnedBombs.size(), 2u);

    Put(player(), Flat(bomb->Position()));
    player().SetGrab(Grabbable::Light, bomb->Require<RigidBody>(), nullptr);
    // Height is required along with the knockout, so merely falling over does not pass as a toss.
    EXPECT_TRUE(AdvanceUntil([] { return player().IsKnockedOut() && player().Position().y > 2; }, 5s));
}

TEST_F(SiegeMaps, RocketsAndFireballsLandOnTheirMarksAndTossWhoeverStandsThere) {
    for (const int map : {kAirfield, kStronghold}) {
        SCOPED_TRACE(map);
        BeginStill(map);
        ASSERT_TRUE(AdvanceUntil([] { return Warning() != nullptr; }, 6s));
        Put(player(), Warning()->Position());
        // The hit has to fall between 0.6 s and 1.4 s after the mark is seen: the player still
        // stands at the first moment and is down by the second.
        Advance(0.6s);
        EXPECT_TRUE(player().IsStanding());
        EXPECT_TRUE(AdvanceUntil([] { return player().IsKnockedOut(); }, 0.8s));
    }
}

TEST_F(SiegeMaps, NeitherHeadsNorTurretsStopAFireballShortOfItsMark) {
    BeginStill(kStronghold);
    FireballSpawner& spawner = FireballSpawner::Instance();
    // With both ranges closed to a single value, the random point no longer varies, so the mark
    // fetched below also stands for the one the spawner aims at.
    spawner.minX = spawner.maxX = 7.5f;
    spawner.minZ = spawner.maxZ;
    const Vec3 mark = spawner.GetRandomHitPoint();
    Put(bot(0), mark + kForward * 2.f);

    ASSERT_TRUE(AdvanceUntil([&] { return spawner.explosionVfx->IsPlaying(); }, 3s));
    EXPECT_TRUE(Near(spawner.explosionVfx->Position(), mark, 1));
}

TEST_F(SiegeMaps, TheGiantClubsWhoeverIsInItsYardStandingOrLying) {
    BeginStill(kGiant);
    const VirtualCamera& overview = *The<TrollDetectionArea>().isometricCamera;
    // Unpinning the bot covers the lying victim; the player put in the yard later covers the
    // standing one.
    bot(0).SetUnpin();
    Put(bot(0), kGiantsYard);
    EXPECT_TRUE(AdvanceUntil([] { return bot(0).Dead(); }, 3s));
    EXPECT_NEAR(World::Get().FindObject("Goo")->Position().y, kGiantsYard.y, 0.6f);

    Put(player(), kGiantsYard + kForward * 8.f);
    Step(2);
    EXPECT_GT(overview.priority, 0);
    ASSERT_TRUE(AdvanceUntil(OfferIsOpen, 8s));

    // The revive has to undo three things together: the camera's raised priority, the player's
    // danger flag and the giant's target.
    GameEvents::Instance().CanPlayerRevive(true);
    Advance(1s);
    EXPECT_LT(overview.priority, 0);
    EXPECT_FALSE(player().Require<AiDangerDetector>().InDanger);
    EXPECT_FALSE(TrollMovement::Instance().currentTarget);
}

TEST_F(SiegeMaps, TheGiantGivesUpOnABotThatTakesThePadOutOfItsYard) {
    BeginStill(kGiant);
    Advance(1s);
    bot(0).Require<AiActions>().SetEnabled(true);
    Put(bot(0), {-9, kGiantsYard.y, 6.5f});
    Step(2);
    // The target must be seen to be set first, or the wait for it to clear would pass at once.
    EXPECT_EQ(TrollMovement::Instance().currentTarget, &bot(0));

    EXPECT_TRUE(AdvanceUntil([] { return !TrollMovement::Instance().currentTarget; }, 4s));
    EXPECT_FALSE(bot(0).Dead());
}

TEST_F(SiegeMaps, ABotThatWalksIntoACliffFaceFallsAllTheSame) {
    BeginStill(kGiant);
    Advance(1s);
    bot(0).Require<AiActions>().SetEnabled(true);
    Put(bot(0), {0, -4, -13.2f});
    // From y = -4 this is a drop of 5 units, about 1 s of free fall at 9.81, so 2 s allows a brief
    // scrape but no hanging on.
    EXPECT_TRUE(AdvanceUntil([] { return bot(0).Position().y < -9; }, 2s));
}

}  // namespace
}  // namespace dustup
