/*
 * Plays rounds with acting bots and checks whom they go for and how they get about, throw and
 * wander. AiManager holds the list of bots and each bot's AiActions its current target; Targets
 * turns the two into a short string that can be compared with a plan. Several tests pacify
 * fighters, so that the outcome comes from movement and not from blows.
 */
#include "game/fighters/ai/ai_manager.h"

#include "content/layers.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/colliders.h"
#include "game/core/round/game_events.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_phsysical_move.h"
#include "game/fighters/combat/character_grab.h"
#include "game/fighters/combat/light_object_physics.h"
#include "support/round_test.h"

namespace dustup {
namespace {

class Bots : public Round {
protected:
    static AiActions& actions(int index) { return bot(index).Require<AiActions>(); }

    /// Each bot's target in turn: its number, or P for the player.
    static std::string Targets() {
        std::string targets;
        const RefList<AiBrain>& bots = AiManager::Instance().aiBrains;
        for (AiBrain* each : bots) {
            const Brain* target = each->Require<AiActions>().currentTarget;
            // A target that is neither the player nor on the list, null included, gets the list's
            // size, for instance 3 among three bots, so it cannot pass for a valid number.
            const auto index = std::find(bots.begin(), bots.end(), target) - bots.begin();
            targets += target == &player() ? "P" : std::to_string(index);
        }
        return targets;
    }
};

TEST_F(Bots, ArePairedByTheirNumber) {
    // Read by position: in "10P" bots 0 and 1 are after each other and bot 2 is after the player.
    // The length of the plan is the number of bots.
    for (const std::string plan : {"P", "PP", "10P", "1032", "PP000"}) {
        Prepare({.bots = static_cast<int>(plan.size()), .botsAct = true});
        EXPECT_EQ(Targets(), plan);
    }
}

TEST_F(Bots, TurnOnThePlayerWhenTheirTargetDiesAndFindItAgainAfterARevive) {
    Start({.bots = 3, .botPlaces = {{-30, 0, 40}, {30, 0, 40}, {0, 0, 45}}, .botsAct = true});
    bot(1).FallOff();
    Step(2);
    // Three bots begin as 10P. With bot 1 dead, bot 0 turns on the player, while bot 1 itself
    // still shows its old target, 0.
    EXPECT_EQ(Targets(), "P0P");

    player().FallOff();
    ASSERT_TRUE(AdvanceUntil(OfferIsOpen));
    GameEvents::Instance().CanPlayerRevive(true);
    Advance(2s);
    EXPECT_EQ(Targets(), "P0P");
}

TEST_F(Bots, AReserveWaitsForADeathThenDropsInAndGivesChase) {
    Start({.bots = 1, .reserves = 1, .botsAct = true});
    Pacify(player());
    Pacify(bot(0));
    Advance(3s);
    EXPECT_GT(bot(1).Position().y, 1990);

    bot(0).TurnIntoGoo();
    EXPECT_TRUE(AdvanceUntil([] { return Distance(bot(1).Position(), player().Position()) < 4; }));
    EXPECT_FALSE(bot(1).Dead());
}

TEST_F(Bots, ABotPairedWithAWaitingReserveTurnsOnThePlayer) {
    Start({.bots = 3, .reserves = 1, .botsAct = true});
    for (Brain* fighter : FindAllInScene<Brain>()) Pacify(*fighter);
    // Four bots pair as 1032, so bot 2 has the reserve, which is bot 3, for a target.
    ASSERT_EQ(actions(2).currentTarget, &bot(3));
    Advance(3.2s);
    EXPECT_EQ(actions(2).currentTarget, &player());
}

TEST_F(Bots, OneThatIsMaroonedOnALedgeHopsDown) {
    const auto addLedge = [](Scene& scene) {
        // The box is 3 high around a centre at 1.5, so its top is at 3, the height at which the
        // bot is placed.
        GameObject& ledge = scene.Create("Ledge", {0, 1.5f, 12});
        ledge.SetLayer(kGroundLayer);
        ledge.Add<BoxCollider>(Vec3(8, 3, 8));
    };
    Start({.botPlaces = {{0, 3, 12}}, .botsAct = true, .furnish = addLedge});
    for (Brain* fighter : FindAllInScene<Brain>()) Pacify(*fighter);

    EXPECT_TRUE(AdvanceUntil([] { return Distance(bot(0).Position(), player().Position()) < 3; }, 10s));
    EXPECT_FALSE(bot(0).Dead());
}

TEST_F(Bots, OneThatIsWalledOffIsLostButNotOneFromWhichThePlayerHides) {
    const auto addWall = [](Scene& scene) {
        GameObject& wall = scene.Create("Wall", {0, 4, 20});
        wall.SetLayer(kGroundLayer);
        wall.Add<BoxCollider>(Vec3(200, 8, 2));
    };
    for (const bool botIsThrownOver : {true, false}) {
        Start({.botsAct = true, .furnish = addWall});
        for (Brain* fighter : FindAllInScene<Brain>()) Pacify(*fighter);
        Advance(0.2s);
        (botIsThrownOver ? bot(0).FighterRoot() : player().FighterRoot()).Translate({0, 0, 26});
        // With the player moved over instead, the wait has to run its full 16 seconds without the
        // bot dying.
        EXPECT_EQ(AdvanceUntil([] { return bot(0).Dead(); }, 16s), botIsThrownOver);
    }
}

TEST_F(Bots, ASpinEndsInAThrowAndTheBotMovesOnEvenIfItLostItsLoad) {
    for (const bool losesIt : {false, true}) {
        Start({.bots = 1, .botPlaces = {{0, 0, 40}}, .botsAct = true});
        DropWeapon(bot(0).Position() + kUp);
        ASSERT_TRUE(AdvanceUntil([] { return actions(0).Throwing(); }, 1s));
        if (losesIt) {
            // The weapon is reached through Grab, so it is switched off before the grip is
            // released.
            bot(0).Grab->lightObject->Owner().SetActive(false);
            bot(0).SetGrabbing(false);
        }

        EXPECT_TRUE(AdvanceUntil([] { return !actions(0).Throwing(); }, 4.2s));
        EXPECT_FALSE(bot(0).Grabbing() || actions(0).GrabbedEnemy());
    }
}

TEST_F(Bots, AWandererKeepsPickingNewPlaces) {
    for (const BotSteering steering : {BotSteering::Navigation, BotSteering::Physical}) {
        Start({.bots = 1, .botsAct = true, .steering = steering, .floorSize = 40});
        Pacify(player());
        actions(0).SetMyState(AiState::HangingAround);
        // Gives the bot time to be done with its first place; one that stopped there would add
        // nothing to the distance measured afterwards.
        Advance(20s);

        float walked = 0;
        for (int second = 0; second < 10; ++second) {
            const Vec3 before = bot(0).Position();
            Advance(1s);
            // Sums the straight distance covered in each second; more than 15 in ten seconds means
            // over 1.5 a second on average.
            walked += Distance(before, bot(0).Position());
        }
        EXPECT_GT(walked, 15);
        EXPECT_FALSE(bot(0).Dead());
    }
}

}  // namespace

}  // namespace dustup
