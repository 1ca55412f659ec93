/*
 * Follows a round from its frozen start through deaths and the revive offer to a win or a loss,
 * with the number of bots chosen by each test. The fixture listens to the win and lose events and
 * appends a word for each, so comparing the string checks both the outcome and that it came once.
 * Some results are read without advancing time, which requires them to be settled within the call.
 */
#include "game/core/round/game_events.h"

#include "engine/physics/rigid_body.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/core/round/game_speed.h"
#include "game/core/round/level_manager.h"
#include "game/fighters/locomotion/player_move.h"
#include "support/round_test.h"

namespace dustup {
namespace {

class RoundResult : public Round {
protected:
    void Begin(const RoundSetup& setup) {
        Start(setup);
        results = "";
        GameEvents& round = GameEvents::Instance();
        // Appending instead of assigning is what exposes a repeated or contradictory result, as
        // "winwin" or "winlose".
        round.WinEvent.Subscribe(&round, [this] { results += "win"; });
        round.LoseEvent.Subscribe(&round, [this] { results += "lose"; });
    }

    void DieAndAwaitOffer() {
        player().FallOff();
        ASSERT_TRUE(AdvanceUntil(OfferIsOpen, 1.3s));
    }

    std::string results;
};

TEST_F(RoundResult, TheMapIsFrozenUntilItsIntroButAMenuNeverIs) {
    Prepare();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(player().PlayerMoveControls->IsEnabled());

    Load([](Scene&) {}, "A menu");
    // Merely asking for the round's events in a scene without a round must not freeze it.
    GameEvents::Instance();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RoundResult, TheLastBotsDeathWinsOnceAndPaysForEveryBot) {
    Begin({.bots = 1, .reserves = 1});
    int deaths = 0;
    GameEvents::Instance().AiDeathEvent.Subscribe(&player(), [&](AiBrain&) { ++deaths; });

    bot(0).myKiller = player();
    bot(0).FallOff();
    // The same bot falls twice but counts as one death, which is why the total below is 2.
    bot(0).FallOff();
    Step(5);
    EXPECT_EQ(results, "");

    // The reserve dies in another way and without a killer. It still counts as a death and
    // completes the win, but only one kill is credited to the player.
    bot(1).TurnIntoGoo();
    Step(3);
    // A loss reported after the win must change nothing.
    GameEvents::Instance().PlayerLose();
    EXPECT_EQ(results, "win");
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(GameEvents::Instance().playerKillsThisRound, 1);
    EXPECT_EQ(prefs().GetInt("ScoredCoins"), 200);
    EXPECT_EQ(prefs().GetInt("Key"), 1);
}

TEST_F(RoundResult, LastBotDyingBeforeTheOfferOpensWinsTheRound) {
    Begin({.bots = 1});
    player().FallOff();
    // The offer may take up to 1.3 seconds to open. The bot dies at 1.0, and at 1.5 the offer is
    // still closed because the round has been won.
    Advance(1.0s);
    bot(0).FallOff();
    Advance(0.5s);

    EXPECT_FALSE(OfferIsOpen());
    EXPECT_EQ(results, "win");
}

TEST_F(RoundResult, DecliningTheOfferLosesAndStillPays) {
    Begin({.bots = 1});
    DieAndAwaitOffer();
    GameEvents::Instance().CanPlayerRevive(false);

    EXPECT_EQ(results, "lose");
    EXPECT_EQ(prefs().GetInt("ScoredCoins"), 50);
    EXPECT_EQ(prefs().GetInt("Key"), 0);
}

TEST_F(RoundResult, ASlowMotionThatEndsDoesNotThawTheOffer) {
    Begin({.bots = 1});
    DieAndAwaitOffer();
    // Slow motion changes the time scale too, and its end must not set the scale back to 1 while
    // the offer holds it at 0.
    GameEvents::Instance().GoToSlowMotion();
    Advance(3.5s);

    EXPECT_TRUE(OfferIsOpen());
    EXPECT_EQ(Time::Scale(), 0);
}

// Exists to be copied: its value on the revived player shows that a component's data is carried
// over.
struct Souvenir : CopyableComponent<Souvenir> {
    int value = 0;
};

TEST_F(RoundResult, TheRevivedCopyIsAFreshFighterAndHasNoSecondChance) {
    Begin({.bots = 1});
    PlayerBrain& first = player();
    // The masses are read before the death, so the copy is compared with a living fighter's body.
    const float pelvisMass = first.GrabHandleRb->Mass();
    const float thighMass = first.MuscleRig->Owner().Child(1).Require<RigidBody>().Mass();
    first.Owner().Add<Souvenir>().value = 7;
    DieAndAwaitOffer();

    GameEvents::Instance().CanPlayerRevive(true);
    Advance(0.4s);
    PlayerBrain& copy = player();
    ASSERT_NE(&copy, &first);
    EXPECT_FALSE(first.Owner().IsActive());
    // Control returns late: it is still off 0.4 seconds after the revive, but within the next 1.2
    // the copy has walked to the right.
    EXPECT_FALSE(copy.PlayerMoveControls->IsEnabled());
    EXPECT_EQ(copy.GrabHandleRb->Mass(), pelvisMass);
    EXPECT_EQ(copy.MuscleRig->Owner().Child(1).Require<RigidBody>().Mass(), thighMass);
    EXPECT_EQ(copy.Require<Souvenir>().value, 7);

    Steer(kRight);
    Advance(1.2s);
    EXPECT_TRUE(copy.IsStanding());
    EXPECT_GT(copy.Position().x, 5);

    // No time passes before the check, so a second death loses at once without a new offer.
    copy.FallOff();
    EXPECT_EQ(results, "lose");
}

TEST_F(RoundResult, AWinSoonAfterAReviveLeavesTheCopyWithoutInput) {
    Begin({.bots = 1});
    DieAndAwaitOffer();
    GameEvents::Instance().CanPlayerRevive(true);
    // The win falls in the same frame as the revive, before control has returned, and the pending
    // return must not switch it on afterwards.
    bot(0).FallOff();
    Advance(1s);

    EXPECT_EQ(results, "win");
    EXPECT_FALSE(player().PlayerMoveControls->IsEnabled());
}

TEST_F(RoundResult, TheTimeScoreRunsDownOnlyWhileTimeRuns) {
    Begin({.bots = 1});
    LevelManager& level = LevelManager::Instance();
    // The figures fit a loss of 6 a second: 14 becomes 8, then 2, and then stops at 0 instead of
    // going to -4.
    level.fullTimeScore = 14;
    Advance(1.1s);
    EXPECT_EQ(level.GetFullTimeScore(), 8);

    GameSpeed::Instance().Freeze(level);
    Advance(3s);
    EXPECT_EQ(level.GetFullTimeScore(), 8);

    GameSpeed::Instance().Unfreeze(level);
    Advance(2s);
    EXPECT_EQ(level.GetFullTimeScore(), 0);
}

}  // namespace

}  // namespace dustup
