/*
 * Checks how a bot halts at a boundary and how a jump pad is chosen for a goal. Each test builds
 * its scenery in the furnish callback of Start, then reads the result from the bot or from
 * AiSpringJump::instance.
 */
#include "content/layers.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/fighters/ai/ai_actions.h"
#include "game/fighters/ai/ai_phsysical_move.h"
#include "game/fighters/ai/ai_spring_jump.h"
#include "game/levels/launchers/jump_spring.h"
#include "support/round_test.h"

namespace dustup {
namespace {

class Strategies : public Round {};

TEST_F(Strategies, APhysicalBotStandsStillBeforeAnAiBoundaryInItsWay) {
    Start({.botsAct = true, .steering = BotSteering::Physical, .furnish = [](Scene& scene) {
               GameObject& fence = scene.Create("Fence", {0, 1, 6});
               fence.SetLayer(kAiBoundaryLayer);
               // A trigger gives no contact response, so the fence cannot hold the bot back. It
               // must stop by sensing the fence, which RaycastBoundaries turns on below.
               fence.Add<BoxCollider>(Vec3(20, 2, 0.2f)).isTrigger = true;
           }});
    bot(0).Require<AiPhsysicalMove>().RaycastBoundaries = true;
    Pacify(player());
    Pacify(bot(0));
    Advance(4s);

    EXPECT_EQ(bot(0).Require<AiActions>().run, 0);
    EXPECT_GT(bot(0).Position().z, 7.5f);
    EXPECT_LT(Length(Flat(bot(0).Require<RigidBody>().velocity)), 0.1f);
}

/// The pad to take is the one that lands nearest the goal, however far it is from the bot.
TEST_F(Strategies, TheRouteToAGoalGoesByThePadThatLandsNearestIt) {
    Start({.furnish = [](Scene& scene) {
        const auto AddPad = [&](Vec3 pad, Vec3 landing) {
            GameObject& spring = scene.Create("Jump pad");
            spring.CreateChild("Spring").SetPosition(pad);
            spring.CreateChild("Landing").SetPosition(landing);
            spring.Add<JumpSpring>();
        };
        // The pads throw crosswise, so the pad nearer the goal is the wrong one. For x = 18 the
        // landing at 20 is 2 away and the one at -20 is 38 away, which picks the pad at -10.
        AddPad({-10, 0, 0}, {20, 0, 0});
        AddPad({10, 0, 0}, {-20, 0, 0});
        scene.Add<AiSpringJump>();
    }});

    EXPECT_EQ(AiSpringJump::instance->FindSpringToReachPoint({18, 0, 0}), Vec3(-10, 0, 0));
    EXPECT_EQ(AiSpringJump::instance->FindSpringToReachPoint({-18, 0, 0}), Vec3(10, 0, 0));
}

}  // namespace

}  // namespace dustup
