/*
 * Covers four maps with engines, wind and jump pads. Engines must swallow skidding bodies, the
 * gale must leave the player at a fixed place, and pads must carry both the player and the bots.
 * Bots are switched off where they could disturb the player, and left on where their own route
 * finding is under test.
 */
#include "engine/base/lists.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/brain/mass_control.h"
#include "game/fighters/tactics/airbus_tactic.h"
#include "game/fighters/tactics/balloon_tactic.h"
#include "game/levels/kill_zones/kill_zone.h"
#include "game/levels/launchers/jump_spring.h"
#include "support/map_test.h"

namespace dustup {
namespace {

constexpr int kF117 = 6;
constexpr int kSilo = 9;
constexpr int kAirbus = 12;
constexpr int kBalloon = 13;

class SkyMaps : public OnAMap {
protected:
    /// Whether that bot comes to stand beside the player.
    bool Arrives(int index) {
        const auto isBeside = [index] {
            // Ruling out a jump keeps a bot that merely flies past within 5 units from counting as
            // arrived.
            return !bot(index).IsJumping && Distance(bot(index).Position(), player().Position()) < 5;
        };
        return AdvanceUntil(isBeside, 14s) && !bot(index).Dead();
    }
};

TEST_F(SkyMaps, EveryEngineSwallowsASkiddingBodyAndCountsForItsMission) {
    TrackMissions({Mission::WeeklyEnemyIntoEngine});
    // The stored count carries over from the first map to the second, so this tally is not reset
    // between them.
    int swallowed = 0;
    for (const int map : {kF117, kAirbus}) {
        SCOPED_TRACE(map);
        BeginPeacefully(map);
        const RefList<JetEngine> engines = FindAllInScene<JetEngine>();
        for (int i = 0; i < Count(engines); ++i) {
            const GameObject& engine = *engines[i]->Owner().Parent();
            // Engines are paired with bots by index, so a map needs at least as many bots as
            // engines.
            AiBrain& victim = bot(i);
            victim.SetUnpin();
            victim.myKiller = player();
            Put(victim, engine.Position() - engine.Forward() * 5.f);
            Step(2);
            victim.massControl->AddUnpinForceToBody(engine.Forward() * 12.f);
            EXPECT_TRUE(AdvanceUntil([&] { return victim.Dead(); }, 1s));
            EXPECT_EQ(prefs().GetInt("enemyEngine"), ++swallowed);
        }
    }
    // Without this total, a map where no engine was found would pass with an empty loop.
    EXPECT_EQ(swallowed, 4);
}

TEST_F(SkyMaps, TheJetsGaleCarriesAnIdlePlayerToTheTailAndNoFurther) {
    BeginPeacefully(kF117);
    for (AiBrain* each : AiManager::Instance().aiBrains) each->FighterRoot().SetActive(false);
    Put(player(), {0, 0, 7});
    Advance(12s);
    EXPECT_TRUE(player().IsStanding());
    EXPECT_TRUE(Near(player().Position(), {0, 0, 10.2f}, 1));
}

TEST_F(SkyMaps, EveryPadLandsThePlayerOnItsFeetAtItsTarget) {
    for (const int map : {kSilo, kAirbus, kBalloon}) {
        SCOPED_TRACE(map);
        BeginPeacefully(map);
        for (AiBrain* each : AiManager::Instance().aiBrains) each->FighterRoot().SetActive(false);
        for (const JumpSpring* pad : FindAllInScene<JumpSpring>()) {
            Put(player(), pad->spring->Position());
            // A fixed wait, not a wait for a condition, makes the player be at rest near the
            // target instead of passing over it.
            Advance(3.5s);
            EXPECT_TRUE(player().IsStanding() && !player().IsJumping);
            EXPECT_TRUE(Near(player().Position(), pad->targetPoint->Position(), 2.5f));
        }
    }
}

TEST_F(SkyMaps, BotsFindTheirWayToThePlayer) {
    BeginPeacefully(kSilo);
    bot(0).FallOff();
    EXPECT_TRUE(Arrives(1)) << "by two pads";

    BeginPeacefully(kAirbus);
    EXPECT_TRUE(Arrives(2)) << "from a wing to the cabin";
    // The same bot goes on from where its first trip ended, so these two arrivals depend on their
    // order.
    Put(player(), The<AiDataAirbus>().leftWingSpring->Position() + Vec3(-3.5f, 0, 3));
    EXPECT_TRUE(Arrives(2)) << "down onto the other wing";

    BeginPeacefully(kBalloon);
    const Vec3 waitingPlace = bot(2).Position();
    Advance(3s);
    EXPECT_TRUE(Near(bot(2).Position(), waitingPlace, 0.1f));
    // The new place is about 3.2 units from bot 2, which has just been shown to keep still there.
    Put(player(), waitingPlace + Vec3(3, 0, -1));
    EXPECT_TRUE(Arrives(0)) << "before it has lagged too long";
}

}  // namespace
}  // namespace dustup
