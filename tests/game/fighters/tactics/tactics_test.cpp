/*
 * Checks what a bot decides to do under the tactics of the various levels, boiled down to a short
 * phrase that a test can compare. StartWith builds an arena, gives the bots the tactic and lets
 * 2.1 s pass; Enter then moves a fighter into an area, and Decision reads the first bot's
 * AiActions and, if that gives no answer, its AiPhsysicalMove. Positions and wagon indices have to
 * be set before Decision is called, since it runs two frames itself before it looks.
 */
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_manager.h"
#include "game/fighters/ai/ai_phsysical_move.h"
#include "game/fighters/tactics/airbus_tactic.h"
#include "game/fighters/tactics/area_tactic.h"
#include "game/fighters/tactics/balloon_tactic.h"
#include "game/fighters/tactics/crane_tactic.h"
#include "game/fighters/tactics/train_tactic.h"
#include "game/fighters/tactics/truck_tactic.h"
#include "game/levels/vehicles/vehicle_roof.h"
#include "support/level_test.h"

namespace dustup {
namespace {

// Two areas, each with a pad, far from where the fighters start.
constexpr Vec3 kAreas[] = {{-35, 0, -35}, {35, 0, -35}};
constexpr Vec3 kAreaSize{30, 8, 30};
// The pads land at {-35, 0, -47} and {35, 0, -47}, 3 inside the area's edge and at least 12 from
// the spots Enter uses, so a goal at a pad can be told from a goal at a fighter in the same area.
constexpr Vec3 kToPad{0, 0, -12};

class Tactics : public LevelTest {
protected:
    template <class Tactic>
    void StartWith(int bots, const std::function<void(Scene&)>& furnish,
                   BotSteering steering = BotSteering::Physical) {
        // The lambda holds bots and furnish by reference, so it may run only while StartWith is
        // still executing. The tactic goes on before furnish is called, which lets furnish add
        // more to the same bots.
        StartPeacefully({.bots = bots, .botsAct = true, .steering = steering, .furnish = [&](Scene& scene) {
                             Asleep<AiManager>(scene).SpecialActions = true;
                             // Index 0 is the player, hence the count from 1 up to and including
                             // bots.
                             for (int i = 1; i <= bots; ++i) FightersOf(scene)[i]->Owner().Add<Tactic>();
                             furnish(scene);
                         }});
        Advance(2.1s);
    }

    static GameObject& AddArea(Scene& scene, int area) { return AddVolume(scene, kAreas[area], kAreaSize); }
    static GameObject& AddPad(Scene& scene, int area) { return scene.Create("Pad", kAreas[area] + kToPad); }

    /// Each fighter has its own spot there.
    void Enter(Brain& fighter, int area) {
        // Player, first bot and any other bot stand at x offsets 8, 0 and -8, well within the 15
        // to the area's edge and too far apart to overlap. A third bot would share the spot of the
        // second.
        Put(fighter, kAreas[area] + kRight * (fighter.IsPlayer() ? 8.f : &fighter == &bot(0) ? 0.f : -8.f));
        Step(3);
    }

    /// What the first bot has decided, two frames on.
    std::string Decision() {
        Step(2);
        const AiActions& actions = bot(0).Require<AiActions>();
        // The special state is settled first, so a goal still held by the move component can't
        // hide it; run alone separates hold from stand.
        if (actions.MyState() == AiState::Special) return actions.run ? "hold" : "stand";
        if (actions.MyState() == AiState::Following) {
            // Following relies on currentTarget being set. A dead target gets its own phrase, so a
            // test that expects a chase fails when the bot clings to a fallen fighter.
            if (actions.currentTarget->Dead()) return "chase the dead";
            return actions.currentTarget == &player() ? "chase player" : "chase bot";
        }

        const auto* move = bot(0).Get<AiPhsysicalMove>();
        if (!move) return "wander";
        const Vec3 goal = move->hangoutTarget->Position();
        for (const int area : {0, 1}) {
            // Pads are tried before the player, so a goal close to both is named after the pad.
            if (Near(goal, kAreas[area] + kToPad)) return fmt::format("go to pad {}", area);
        }
        return Near(goal, player().Position(), 0.1f) ? "go to player" : "wander";
    }
};

TEST_F(Tactics, OnTheTrainItWaitsAheadFollowsBehindAndFightsAlongside) {
    // One pad for two wagons in use: from wagon 0 the bot heads for pad 0, while from wagon 1,
    // which has no entry in Springs, it heads for the player.
    StartWith<AiSpecialTrain>(1, [](Scene& scene) { scene.Add<AiDataTrain>().Springs = {AddPad(scene, 0)}; });
    const struct {
        int bot, player;
        const char* decision;
    } cases[] = {{1, 0, "stand"}, {1, 1, "chase player"}, {0, 2, "go to pad 0"}, {1, 2, "go to player"}};
    for (const auto& each : cases) {
        bot(0).Require<WagonChild>().CurrentWagonIndex = each.bot;
        player().Require<WagonChild>().CurrentWagonIndex = each.player;
        EXPECT_EQ(Decision(), each.decision);
    }

    // The loop ends with the bot on wagon 1 and the player on wagon 2. Writing 1 through player()
    // after the revive puts them level, so the chase must work on the revived player too.
    Revive();
    player().Require<WagonChild>().CurrentWagonIndex = 1;
    EXPECT_EQ(Decision(), "chase player");
}

TEST_F(Tactics, OnTheAirlinerItTakesItsWingsPadUnlessThePlayerIsThere) {
    StartWith<AiSpecialAirbus>(1, [](Scene& scene) {
        auto& data = scene.Add<AiDataAirbus>();
        data.leftWingSpring = AddPad(scene, 0);
        data.rightWingSpring = AddPad(scene, 1);
        AddArea(scene, 0).Add<AirBusArea>().Area = AirBusArea::airbusArea::left;
        AddArea(scene, 1).Add<AirBusArea>().Area = AirBusArea::airbusArea::right;
    });
    Enter(player(), 0);
    Enter(bot(0), 1);
    EXPECT_EQ(Decision(), "go to pad 1");
    // Entering a wing must leave exactly one AirbusChild below the fighter's root, not one for
    // every collider that touched the area.
    EXPECT_EQ(bot(0).FighterRoot().GetAllInChildren<AirbusChild>().size(), 1u);
    Enter(player(), 1);
    EXPECT_EQ(Decision(), "chase player");

    // The actions are switched off from outside and have to be back on within 2.1 s.
    bot(0).Require<AiActions>().SetEnabled(false);
    Advance(2.1s);
    EXPECT_TRUE(bot(0).Require<AiActions>().IsEnabled());
}

TEST_F(Tactics, OnTheBalloonsItWaitsAheadAndFallsOffAfterLaggingTooLong) {
    StartWith<AiSpecialBalloon>(
        1,
        [](Scene& scene) {
            scene.Add<AiDataBalloon>().springs = {AddPad(scene, 0)};
            for (const int area : {0, 1}) AddArea(scene, area).Add<AiBaloon>().index = area;
            // The bot is put on balloon 1 by hand while the player has entered neither area, so
            // the first decision is made with the bot ahead.
            FightersOf(scene)[1]->Owner().Add<BalloonIndex>().currentBalloon = 1;
        },
        BotSteering::Navigation);
    EXPECT_EQ(Decision(), "stand");
    EXPECT_EQ(bot(0).MuscleRig->Mode(), RigMode::Disabled);
    Enter(player(), 1);
    EXPECT_EQ(Decision(), "chase player");
    EXPECT_EQ(bot(0).MuscleRig->Mode(), RigMode::Active);

    // Now the bot is on 0 and the player on 1. It must survive 14 s of lagging, spent at its pad,
    // and be dead 1.2 s later, which brackets the limit between about 14 and 15.2 s.
    Enter(bot(0), 0);
    Advance(14s);
    EXPECT_TRUE(Near(bot(0).Position(), kAreas[0] + kToPad, 1.5f));
    EXPECT_FALSE(bot(0).Dead());
    Advance(1.2s);
    EXPECT_TRUE(bot(0).Dead());
}

TEST_F(Tactics, OnASiloItFightsTheLivingAndOtherwiseMovesOn) {
    StartWith<AiSpecialSilo>(
        2, [](Scene& scene) { AddArea(scene, 0).Add<AiBaloon>().Spring = AddPad(scene, 0); });
    Enter(bot(0), 0);
    EXPECT_EQ(Decision(), "go to pad 0");
    Enter(bot(1), 0);
    EXPECT_EQ(Decision(), "chase bot");
    bot(1).FallOff();
    EXPECT_EQ(Decision(), "go to pad 0");
}

TEST_F(Tactics, InTheGiantsCampItFightsInItsAreaAndFleesDanger) {
    StartWith<AiSpecialTargetArea>(2, [](Scene& scene) {
        scene.Add<AiAreaData>();
        for (const int area : {0, 1}) {
            auto& events = AddArea(scene, area).Add<AiAreaEvents>();
            events.areaSpring = AddPad(scene, area);
            // Only area 1 is dangerous. There the bot makes for the pad although a living rival
            // stands beside it, whereas the same rival in area 0 is worth a chase.
            events.DangerZone = area == 1;
        }
    });
    EXPECT_EQ(Decision(), "go to player");
    Enter(bot(0), 0);
    EXPECT_EQ(Decision(), "go to pad 0");
    Enter(bot(1), 0);
    EXPECT_EQ(Decision(), "chase bot");
    Enter(bot(1), 1);
    Enter(bot(0), 1);
    EXPECT_EQ(Decision(), "go to pad 1");
}

TEST_F(Tactics, OnACraneItWaitsForTheContainersToMeetAndFindsTheRevivedPlayer) {
    GameObject* container = nullptr;
    StartWith<AiSpecialCrane>(1, [&](Scene& scene) {
        AddArea(scene, 0).Add<AiDataCrane>().aiBoundaries = {scene.Create("Boundary")};
        // The container starts 70 away from the crane's area. Moving it there and back switches
        // the decision from hold to the player and to hold again.
        container = &AddPlatform(scene, kAreas[1], kOne);
        container->name = "Container";
        container->Add<RigidBody>().SetKinematic(true);
        FightersOf(scene)[0]->Owner().Add<WagonChild>();
        FightersOf(scene)[1]->Owner().Add<WagonChild>().CurrentWagonIndex = 1;
    });
    EXPECT_EQ(Decision(), "hold");
    container->SetPosition(kAreas[0]);
    EXPECT_EQ(Decision(), "go to player");
    EXPECT_FALSE(World::Get().FindObject("Boundary"));
    container->SetPosition(kAreas[1]);
    EXPECT_EQ(Decision(), "hold");

    Revive();
    player().Require<WagonChild>().CurrentWagonIndex = 1;
    EXPECT_EQ(Decision(), "chase player");
}

TEST_F(Tactics, OnATruckItKeepsToItsRoofUntilThePlayerLandsThere) {
    StartWith<AiSpecialTrucks>(
        1,
        [](Scene& scene) {
            for (const int area : {0, 1})
                AddArea(scene, area).Add<VehicleRoof>().Owner().CreateChild("Carrier");
        },
        BotSteering::Truck);
    EXPECT_EQ(Decision(), "chase player");
    Enter(player(), 0);
    // On different roofs the bot neither chases nor heads for the player; once both share roof 1
    // the chase starts and both roots hang under the same parent.
    Enter(bot(0), 1);
    EXPECT_EQ(Decision(), "wander");
    Enter(player(), 1);
    EXPECT_EQ(Decision(), "chase player");
    EXPECT_EQ(player().FighterRoot().Parent(), bot(0).FighterRoot().Parent());
}

TEST_F(Tactics, InTheParkItTurnsOnTheRevivedPlayer) {
    StartWith<AiSpecialPark>(1, [](Scene&) {});
    Revive();
    EXPECT_EQ(Decision(), "chase player");
}

}  // namespace
}  // namespace dustup
