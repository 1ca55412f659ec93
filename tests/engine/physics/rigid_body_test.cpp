#include "engine/base/random.h"
#include "support/physics_test.h"

namespace dustup {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, EveryShapeComesToRestOnTheFloorAtItsScaledSize) {
    AddFloor();
    const std::function<void(GameObject&)> shapes[] = {
        [](GameObject& object) { object.Add<BoxCollider>(); },
        [](GameObject& object) { object.Add<SphereCollider>(); },
        [](GameObject& object) { object.Add<CapsuleCollider>(0.5f, 3.f, kZero, Axis::X); },
        [](GameObject& object) { object.Add<CylinderCollider>(1.f, 1.f); },
        [](GameObject& object) {
            object.Add<ConvexCollider>(
                std::vector<Vec3>{{-1, -0.5f, -1}, {1, -0.5f, -1}, {0, -0.5f, 1}, kUp});
        },
    };
    std::vector<RigidBody*> bodies;
    for (const auto& addShape : shapes) {
        GameObject& object = ActiveScene().Create("shape", {8.f * static_cast<float>(bodies.size()), 2, 0});
        object.SetLocalScale(Vec3(2));
        addShape(object);
        bodies.push_back(&object.Add<RigidBody>());
    }
    Advance(4s);

    for (const RigidBody* body : bodies) {
        SCOPED_TRACE(body->Position().x);
        EXPECT_NEAR(body->Position().y, 1, 0.05f);
        EXPECT_LT(Length(body->velocity), 0.05f);
    }
}

TEST_F(Bodies, ForceModesWeighTheMassAsTheySay) {
    Physics().gravity = kZero;
    const std::pair<ForceMode, float> cases[] = {
        {ForceMode::Force, 3 * Time::kFixedStep},
        {ForceMode::Acceleration, 12 * Time::kFixedStep},
        {ForceMode::Impulse, 3},
    };
    RigidBody& ball = AddBall(kZero);
    ball.SetMass(4);
    for (const auto& [mode, speed] : cases) {
        ball.Stop();
        ball.AddForce(kRight * 12.f, mode);
        Step(3);
        EXPECT_TRUE(Near(ball.velocity, kRight * speed));
    }
}

TEST_F(Bodies, LimitsCapSpeedAndSpinAndAFrozenBodyNeverTurns) {
    RigidBody& fast = AddBall({0, 50, 0});
    fast.useGravity = false;
    fast.maxSpeed = 30;
    fast.maxSpin = 4;
    fast.velocity = {0, 0, 31};
    fast.AddTorque({1000, 0, 0});

    AddFloor();
    RigidBody& frozen = AddBall({0, 0.5f, 0});
    frozen.freezeRotation = true;
    frozen.velocity = {5, 0, 0};
    Step(2);

    EXPECT_TRUE(Near(fast.velocity, {0, 0, 30}));
    EXPECT_NEAR(fast.angularVelocity.x, 4, 0.01f);
    EXPECT_EQ(frozen.Rotation(), kNoRotation);
}

TEST_F(Bodies, ABodyTurnsAboutTheCentreOfItsColliders) {
    Physics().gravity = kZero;
    GameObject& dumbbell = ActiveScene().Create("dumbbell");
    RigidBody& body = dumbbell.Add<RigidBody>();
    dumbbell.CreateChild("left", {2, 0, 0}).Add<SphereCollider>();
    dumbbell.CreateChild("right", {4, 0, 0}).Add<SphereCollider>();
    dumbbell.Add<SphereCollider>(9.f).isTrigger = true;
    body.angularVelocity = {0, 3, 0};
    Advance(1s);

    EXPECT_TRUE(Near(body.CenterOfMass(), {3, 0, 0}));
    EXPECT_TRUE(Near(body.Inertia(), {0.1f, 1.1f, 1.1f}));
    EXPECT_GT(dumbbell.Position().x, 5);
}

TEST_F(Bodies, ARiderStaysPutOnAMovingParentAndANestedBodyIsNotMovedTwice) {
    GameObject& wagon = AddFloor().Owner();
    wagon.Add<RigidBody>().SetKinematic(true);
    RigidBody& rider = AddCrate({3, 0.5f, 0});
    rider.Owner().SetParent(&wagon);

    RigidBody& inner = AddBall({200, 0, 0});
    RigidBody& outer = AddBall({210, 0, 0});
    inner.Owner().SetParent(&outer.Owner());
    outer.velocity = {9, 0, 0};
    outer.angularVelocity = {0, 2, 0};

    for (int frame = 0; frame < 120; ++frame) {
        wagon.Translate(kForward * 10.f * kFrame);
        wagon.Rotate(kUp, 0.25f);
        Step();
    }
    EXPECT_TRUE(Near(rider.Owner().LocalPosition(), {3, 1.5f, 0}, 0.05f));
    EXPECT_TRUE(Near(rider.velocity, kZero, 0.05f));
    EXPECT_TRUE(Near(inner.Position(), {200, outer.Position().y, 0}, 0.02f));
}

TEST_F(Bodies, APushingBodyStrikesWithItsRealVelocityButNotWhenItIsTeleported) {
    Physics().gravity = kZero;
    RigidBody& car = AddCrate(kZero);
    car.SetKinematic(true);
    car.pushes = true;
    RigidBody& ball = AddBall({3, 0, 0});
    for (int frame = 0; frame < 30; ++frame) {
        car.Owner().Translate(kRight * 10.f * kFrame);
        Step();
    }
    EXPECT_TRUE(Near(car.velocity, {10, 0, 0}, 0.01f));
    EXPECT_GE(ball.velocity.x, 10);

    car.Owner().Translate({-50, 0, 0});
    Step();
    EXPECT_EQ(car.velocity, kZero);
}

TEST_F(Bodies, FrictionAndBounceCountFromTheStepInWhichTheyAreSet) {
    AddFloor();
    RigidBody& crate = AddCrate({0, 0.5f, 0});
    RigidBody& ball = AddBall({0, 5.5f, 9});
    ball.Require<Collider>().bounce = 0.8f;
    Advance(0.5s);

    crate.Require<Collider>().friction = 0;
    crate.velocity = {2, 0, 0};
    Advance(1s);
    EXPECT_NEAR(crate.velocity.x, 2, 0.01f);
    EXPECT_GT(ball.Position().y, 2.5f);
}

TEST_F(Bodies, TheSameSeedGivesTheSamePile) {
    const auto pileHash = [this](uint64_t seed) {
        Restart({.seed = seed});
        AddFloor();
        for (int i = 0; i < 30; ++i) {
            const Vec3 position = kUp * 4.f + GameRandom().InsideUnitSphere() * 2.f;
            RigidBody& body = i % 2 ? AddBall(position) : AddCrate(position);
            Step(2);
            if (i % 7 == 0) body.Owner().Destroy();
        }
        Advance(1s);
        return Physics().StateHash();
    };
    EXPECT_EQ(pileHash(1), pileHash(1));
    EXPECT_NE(pileHash(1), pileHash(2));
}

}  // namespace
}  // namespace dustup
