/*
 * Builds a fighter with a ragdoll in a bare scene, disturbs it, and judges it by its bodies'
 * motion and by a log of balance events. A test calls Build first, since that fills the handles
 * the helpers read. It then steps the engine through Worst, Advance or AdvanceUntil while a
 * callback measures or steers the bodies. The puppet's three events add one letter each to a
 * shared string, so "LGR" means that it fell, got up and found its balance again, once and in that
 * order.
 */
#include <gmock/gmock.h>

#include "content/fighters/fighter_rig.h"
#include "content/layers.h"
#include "engine/base/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "engine/ragdoll/ragdoll_rig.h"
#include "game/fighters/locomotion/body_language.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

/// A fighter's ragdoll with no rules on it, at the masses and limits that it fights with.
class Ragdoll : public EngineTest {
protected:
    // Loads a fresh scene whose floor is 4 thick and centred at y = -2, so its top lies at y = 0,
    // the height that later checks take as ground. It may be called again in one test, which
    // replaces the handles but leaves `events` as it was.
    void Build(Physique physique = Physique::Male) {
        Load([&](Scene& scene) {
            scene.Create("Floor", {0, -2, 0}).Add<BoxCollider>(Vec3(2000, 4, 2000));
            top = scene.Create("Fighter");
            const FighterRig built = BuildFighterRig(*top, physique);
            rig = built.muscles;
            puppet = built.puppet;
            controller = built.character.Require<RigidBody>();
            head = built.BoneObject(Bone::Head);
            built.character.Add<BodyLanguage>();
        });
        ForEachBody([](RigidBody& body) {
            body.SetMass(body.Mass() / 4);
            body.maxSpeed = 30;
            body.maxSpin = 4;
        });
        // This has to follow the loop above, which would otherwise quarter the root's 24 to 6.
        rig->RootBody().SetMass(24);
        puppet->onLoseBalance.Subscribe(puppet, [this] { events += 'L'; });
        puppet->onGetUp.Subscribe(puppet, [this] { events += 'G'; });
        puppet->onRegainBalance.Subscribe(puppet, [this] { events += 'R'; });
    }

    // Visits the body of each muscle in index order, and needs Build to have set `rig`.
    void ForEachBody(const std::function<void(RigidBody&)>& visit) const {
        for (int i = 0; i < rig->MuscleCount(); ++i) visit(*rig->MuscleAt(i).body);
    }

    float FastestBody() const {
        float fastest = 0;
        ForEachBody([&](RigidBody& body) { fastest = std::max(fastest, Length(body.velocity)); });
        return fastest;
    }

    // Counts only the muscles that keep balance, so a limb that may trail freely does not raise
    // the result. With no such muscle it is 0.
    float WorstLag() const {
        float worst = 0;
        for (int i = 0; i < rig->MuscleCount(); ++i) {
            if (rig->MuscleAt(i).KeepsBalance()) worst = std::max(worst, rig->Lag(i));
        }
        return worst;
    }

    /// The greatest value of `measure` in any frame of that time.
    float Worst(Duration time, const std::function<float()>& measure) {
        // Starting from 0 means that a measure which stays negative yields 0. The fall test relies
        // on this when it passes the negated height of the lowest point.
        float worst = 0;
        // A part of a frame counts as a whole one: at 60 frames a second, 0.03 s is 1.8 frames and
        // so runs 2. The measure is taken after each step, so the state before the first one is
        // not seen.
        for (int frame = 0; frame < time.count() / kFrame; ++frame) {
            Step();
            worst = std::max(worst, measure());
        }
        return worst;
    }

    /// Turns at once, and runs or stands for a moment, punching or not. Returns the worst lag.
    float Dodge(Random& random) {
        // The draws from `random` happen in a fixed order, and a new draw among them would change
        // every later dodge of the same seed.
        const bool punching = random.Chance(0.5f);
        rig->Animation().SetFloat("MoveSpeed", 8);
        rig->Animation().SetFloat(BodyLanguage::kReach, 2.5f);
        // The bool serves as a weight, 1 when punching and 0 when not. The fists' pins below use
        // it in the same way, so they are held to the animation only during a punch.
        rig->Animation().SetLayerWeight(1, punching);
        for (const Bone fist : {Bone::LeftFist, Bone::RightFist}) rig->SetPinWeight(IndexOf(fist), punching);

        controller->Owner().SetRotation(AngleAxis(random.Range(0.f, 360.f), kUp));
        // About one dodge in five stands still, and the others run at 8 the way that it now faces.
        const Vec3 velocity = controller->Owner().Forward() * (random.Chance(0.2f) ? 0.f : 8.f);
        return Worst(Duration(random.Range(0.03f, 0.5f)), [&] {
            // This runs after each step, so the new velocity first tells in the second frame. The
            // body's own vertical speed is kept, or each frame would wipe out what gravity had
            // added.
            controller->velocity = WithY(velocity, controller->velocity.y);
            return WorstLag();
        });
    }

    // Lets go of the pins first, which logs the 'L', and then throws only the head and the spine,
    // so that the body tips over instead of sliding off as a whole.
    void Topple(Vec3 velocity) {
        puppet->SetState(PuppetState::Unpinned);
        head->Require<RigidBody>().velocity = velocity;
        rig->MuscleAt(IndexOf(Bone::Spine)).body->velocity = velocity;
    }

    /// Knocks it down onto a ledge at that height, which bobs under it, not a floor. Whether it gets up in
    /// time.
    bool LieOnSomethingThatBobs(std::string_view name, float height, Duration limit) {
        GameObject& ledge = ActiveScene().Create(std::string(name), {0, height, 0});
        // The layer makes the ledge count as part of a body, so the puppet does not take it for
        // ground to stand on.
        ledge.SetLayer(kBodyPartLayer);
        ledge.Add<BoxCollider>(Vec3(3, 0.6f, 3));
        // Kinematic, so the fighter's weight cannot push it down and only the callback below moves
        // it.
        ledge.Add<RigidBody>().SetKinematic(true);
        // The ledge's top is 0.3 above `height`, so this lifts the fighter clear of it and lets
        // him drop.
        rig->MoveBy({0, height + 1.4f, 0});
        Topple(kBack * 2.f);

        float time = 0;
        return AdvanceUntil(
            [&] {
                time += kFrame;
                // The ledge swings 0.25 up and down about every 0.7 s (2π / 9). The condition
                // moves it as well as testing, so the bobbing goes on only while this is being
                // polled.
                ledge.SetPosition({0, height + 0.25f * std::sin(time * 9), 0});
                return events.find('G') != std::string::npos;
            },
            limit);
    }

    Ref<GameObject> top;
    Ref<GameObject> head;
    Ref<RagdollRig> rig;
    Ref<RagdollPuppet> puppet;
    Ref<RigidBody> controller;
    // One letter for each event since the test began or last cleared it: L for losing balance, G
    // for getting up, R for regaining balance.
    std::string events;
};
using RagdollSoak = Ragdoll;

TEST_F(Ragdoll, StandsInItsPoseWhileFrozenWhereverItIsTurned) {
    // Time stops before the build, so the pose has to be right without any game time passing.
    Time::SetScale(0);
    Build();
    controller->Owner().SetRotation(AngleAxis(90, kUp));
    Step();

    const Vec3 rightFist = rig->MuscleAt(IndexOf(Bone::RightFist)).body->Position();
    // A quarter turn about the up axis carries +x onto -z, so a fist held out to the right must
    // now lie at negative z. One that had stayed behind would fail here.
    EXPECT_LT(rightFist.z, -1.2f);
    EXPECT_LT(rightFist.y, 1.6f);
    EXPECT_NEAR(rig->Bottom(), 0, 0.02f);
    EXPECT_LT(rig->WidestGap(), 1e-4f);
}

TEST_F(Ragdoll, EveryPhysiqueStandsWithoutJitterAtAnyMass) {
    for (const Physique physique : {Physique::Male, Physique::Female, Physique::Half}) {
        Build(physique);
        // Halting the animation leaves the solver as the only source of motion, so any speed that
        // remains after settling is jitter.
        rig->Animation().speed = 0;
        Advance(4s);
        EXPECT_LT(Worst(1s, [&] { return FastestBody(); }), 0.01f);
        EXPECT_LT(WorstLag(), 0.1f);

        const Vec3 headBefore = head->Position();
        // The bodies were quartered in Build, so this makes them ten times as heavy as the rig was
        // built, and the root 960. All grow by the same factor, which keeps the ratios between
        // them.
        ForEachBody([](RigidBody& body) { body.SetMass(body.Mass() * 40); });
        Advance(2s);
        EXPECT_TRUE(Near(head->Position(), headBefore, 0.02f));
    }
}

// RagdollSoak is the same fixture under a second name, which puts the long tests into a suite that
// can be filtered by itself.
TEST_F(RagdollSoak, AThousandInstantTurnsNeverFellIt) {
    Build();
    Random random;
    float worstLag = 0;
    for (int turn = 0; turn < 1000; ++turn) worstLag = std::max(worstLag, Dodge(random));

    EXPECT_EQ(events, "");
    EXPECT_LT(worstLag, 2.6f);
}

TEST_F(RagdollSoak, FallsLimpComesToRestAndGetsUpFromEverySide) {
    // Thirty falls, 12 degrees apart, each in a scene of its own.
    for (int bearing = 0; bearing < 360; bearing += 12) {
        SCOPED_TRACE(bearing);
        Build();
        // Build leaves the last fall's "LGR" in place, and without this the second round would
        // compare "LGRLGR".
        events.clear();
        Topple(AngleAxis(static_cast<float>(bearing), kUp) * kForward * 6.f);
        // The joints must hold throughout the fall, and after 2.9 s the fighter must still be
        // lying there, nearly at rest, with the controller close to the root body.
        EXPECT_LT(Worst(2.9s, [&] { return rig->WidestGap(); }), 0.1f);
        EXPECT_LT(Length(rig->RootBody().velocity), 1);
        EXPECT_LT(head->Position().y, 1.2f);
        EXPECT_LT(Distance(controller->Position(), rig->RootBody().Position()), 1);

        // The floor is at y = 0, so the negated bottom is how deep the body sinks into it while it
        // rises.
        EXPECT_LT(Worst(2.5s, [&] { return -rig->Bottom(); }), 0.15f);
        EXPECT_EQ(events, "LGR");
        EXPECT_LT(WorstLag(), 0.2f);
        EXPECT_NEAR(controller->Position().y, 0, 0.05f);
    }
}

TEST_F(Ragdoll, StaysDownWhileForbiddenHeldOrDead) {
    Build();
    Topple(kBack * 6.f);
    // Each hindrance is in place before the one before it is lifted, and no frame passes between
    // the two. A gap would let the puppet start to get up and log a 'G' too soon.
    puppet->canGetUp = false;
    Advance(5s);

    puppet->canGetUp = true;
    Joint& joint = rig->RootBody().Owner().Add<FixedJoint>();
    Advance(2s);

    rig->SetDead(true);
    joint.Destroy();
    Advance(2s);
    EXPECT_EQ(events, "L");

    rig->SetDead(false);
    Advance(2s);
    EXPECT_EQ(events, "LGR");
}

TEST_F(Ragdoll, GetsUpOffSomeoneWhoKeepsJostlingItFromBelow) {
    Build();
    // A fighter's head, bobbing as he fights: no floor, and never a moment's rest on it.
    constexpr float kHeadHeight = 3.6f;
    EXPECT_TRUE(LieOnSomethingThatBobs("Someone else's head", kHeadHeight, 15s)) << events;
    // The ledge's top moves between 3.65 and 4.15, so a root body above 3.6 shows that he rose on
    // it and not on the ground below.
    EXPECT_GT(rig->RootBody().Position().y, kHeadHeight) << "it fell off instead";
}

TEST_F(Ragdoll, GetsUpInTheEndWhereItCanNeitherRestNorFindAFloor) {
    Build();
    // Hung over a railing high above the ground, and rocked: it would lie there for good.
    EXPECT_TRUE(LieOnSomethingThatBobs("A railing", 12, 20s)) << events;
}

TEST_F(Ragdoll, IsKnockedOverByDistanceAloneAndNotByMovingAsAWhole) {
    Build();
    // Moving the rig, and then the object that everything hangs from, carries bodies and targets
    // together. No distance opens between them, so neither jump of 20 may cost the balance.
    rig->MoveBy({20, 0, 0});
    Advance(0.5s);
    top->Translate({0, 0, 20});
    Advance(0.5s);
    EXPECT_TRUE(Near(Flat(head->Position()), {20, 0, 20}, 0.2f));

    // Here only the character moves, 5 away from its bodies. A threshold of 0 makes it bear that,
    // while with 1 the same shift fells it within a single frame.
    puppet->pinWeightThreshold = 0;
    controller->Owner().Translate({5, 0, 0});
    Advance(1s);
    EXPECT_EQ(events, "");

    puppet->pinWeightThreshold = 1;
    controller->Owner().Translate({5, 0, 0});
    Step();
    EXPECT_EQ(events, "L");
}

TEST_F(Ragdoll, FreesALimbThatIsCaughtBehindAWall) {
    Build();
    Topple(kBack * 6.f);
    Advance(2.5s);
    const Vec3 waist = rig->MuscleAt(IndexOf(Bone::Spine)).body->Position();
    // Halfway between spine and head, so the wall parts the two while the body lies along z after
    // its fall backwards.
    const Vec3 neck = (waist + head->Position()) / 2.f;
    ActiveScene().Create("Wall", neck).Add<BoxCollider>(Vec3(200, 30, 0.5f));

    // It runs from the wall whenever it stands.
    const auto hasGotAway = [&] {
        // It runs away from the wall on whichever side the controller stands. With the wall at z =
        // -3 and the controller at z = -4, the side is -1 and it runs towards -z.
        const float side = controller->Position().z > neck.z ? 1 : -1;
        if (puppet->State() == PuppetState::Puppet) controller->velocity = kForward * side * 8.f;
        return std::abs(head->Position().z - neck.z) > 10;
    };
    EXPECT_TRUE(AdvanceUntil(hasGotAway, 20s)) << events;
    // The second L is the point of the test: it got up, ran, and was pulled over by the caught
    // part. Only the start is compared, as it may fall more than once before it is free.
    EXPECT_THAT(events, testing::StartsWith("LGRL")) << "it was never caught";
}

TEST_F(Ragdoll, WithoutPhysicsItCopiesTheAnimationAndComesBackWhole) {
    for (const RigMode mode : {RigMode::Kinematic, RigMode::Disabled}) {
        Build();
        rig->SetMode(mode);
        controller->Owner().Translate({30, 0, 0});
        Step();
        EXPECT_LT(WorstLag(), 0.01f);

        // The jump comes while physics is still off. Going back to Active must fetch the bodies
        // along, or the gap of some 30 would knock it over at once.
        controller->Owner().Translate({0, 3, 30});
        rig->SetMode(RigMode::Active);
        EXPECT_LT(Worst(2s, [&] { return WorstLag(); }), 0.6f);
        EXPECT_EQ(events, "");
    }
}

TEST_F(Ragdoll, ShrinksWithItsModelAndStaysPutIfItThenFalls) {
    Build();
    controller->Owner().SetLocalScale(kOne / 2.f);
    Advance(0.5s);
    EXPECT_NEAR(head->Position().y, 1.6f, 0.1f);
    // One half has an exact floating-point value, so an exact comparison works here.
    EXPECT_EQ(head->LocalScale().x, 0.5f);

    controller->SetKinematic(true);
    puppet->SetState(PuppetState::Unpinned);
    Advance(2s);
    EXPECT_NEAR(head->Position().y, 1.6f, 0.3f);
}

TEST_F(Ragdoll, TheSameSeedGivesTheSameMotion) {
    // Each run starts from a restarted engine and a new Random, so nothing carries over from the
    // first to the second. Since the runs should be equal, the order in which the two arguments
    // are evaluated does not matter.
    const auto play = [this] {
        Restart();
        Build();
        Random random;
        for (int turn = 0; turn < 10; ++turn) Dodge(random);
        Topple(kRight * 6.f);
        Advance(4s);
        return PhysicsWorld::Get().StateHash();
    };
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace dustup
