#include "engine/physics/joint.h"

#include "engine/physics/contact_listener.h"
#include "support/physics_test.h"

namespace dustup {
namespace {

using Joints = PhysicsTest;

struct BreakCounter : Component, ContactListener {
    void OnJointBreak() override { ++breaks; }
    int breaks = 0;
};

TEST_F(Joints, AJointHoldsUpToItsBreakForceAndThenBreaksOnce) {
    RigidBody& weight = AddBall(kZero);
    BreakCounter& heard = weight.Owner().Add<BreakCounter>();
    Ref<Joint> joint = weight.Owner().Add<FixedJoint>();
    joint->breakForce = 100;

    weight.SetMass(10);
    Advance(1s);
    EXPECT_TRUE(Near(weight.Position(), kZero));

    weight.SetMass(10.5f);
    Advance(1s);
    EXPECT_FALSE(joint);
    EXPECT_EQ(heard.breaks, 1);
    EXPECT_LT(weight.Position().y, -4);
}

TEST_F(Joints, AFixedJointTurnsItsBodyWithAKinematicAnchorThatItOverlaps) {
    RigidBody& roller = AddBlock("roller", kZero, Vec3(4)).Owner().Add<RigidBody>();
    roller.SetKinematic(true);
    RigidBody& crate = AddCrate({2, 0, 0});
    crate.Owner().Add<FixedJoint>().ConnectTo(roller);
    Step();
    for (int frame = 0; frame < 90; ++frame) {
        roller.Owner().Rotate(kForward, 1);
        Step();
    }
    Advance(0.5s);

    EXPECT_TRUE(Near(crate.Position(), {0, 2, 0}, 0.02f));
    EXPECT_TRUE(Near(crate.Owner().Right(), kUp, 0.02f));
}

TEST_F(Joints, AnchorsMeetInTheirOwnFramesAndGoSlackWithoutTheOtherEnd) {
    RigidBody& hand = AddBall({0, 5, 0});
    hand.SetKinematic(true);
    GameObject& wrist = hand.Owner().CreateChild("wrist", kZero, Euler(0, 90, 0));
    RigidBody& bag = AddBall({3, 0, 0});
    bag.linearDamping = bag.angularDamping = 4;
    auto& joint = bag.Owner().CreateChild("handle", kUp).Add<ConfigurableJoint>();
    joint.ConnectTo(wrist);
    joint.anchor = kUp;
    joint.connectedAnchor = kForward;
    Advance(8s);
    EXPECT_TRUE(Near(bag.Position(), {1, 3, 0}, 0.02f));

    hand.Owner().SetActive(false);
    Advance(0.5s);
    hand.Owner().Destroy();
    Advance(0.5s);
    EXPECT_LT(bag.Position().y, 1.5f);
}

TEST_F(Joints, AHingeKeepsItsPinThroughFullTurns) {
    RigidBody& sail = AddCrate({2, 0, 0});
    auto& hinge = sail.Owner().Add<ConfigurableJoint>();
    hinge.anchor = {-2, 0, 0};
    hinge.angularMotion = {true, false, true};
    sail.velocity = {0, 0, 6};
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        ASSERT_NEAR(sail.Position().y, 0, 0.15f) << frame;
    }
    EXPECT_NEAR(Length(sail.Position()), 2, 0.02f);
}

TEST_F(Joints, ADriveBringsAnyMassToItsTargetRotation) {
    Physics().gravity = kZero;
    for (const float mass : {0.01f, 500.f}) {
        RigidBody& hat = AddCrate({mass, 0, 9});
        hat.SetMass(mass);
        auto& joint = hat.Owner().Add<ConfigurableJoint>();
        joint.anchor = {0, -0.5f, 0};
        joint.driveFrequency = 12;
        joint.targetRotation = Euler(0, 0, -90);
        Advance(1.5s);
        EXPECT_TRUE(Near(hat.Owner().Up(), kRight, 0.02f));
    }
}

TEST_F(Joints, ASoftRowSagsAsItsSpringShouldHoweverStiff) {
    struct Bungee : Component, Constraint {
        void OnEnable() override { Physics().Add(*this); }
        void OnDisable() override { Physics().Remove(*this); }
        void ListRows(ConstraintRows& rows) override {
            rows.Connect(Require<RigidBody>());
            rows.Soft(Freedom::Slide(kUp), {stiffness, 10}, -Position().y);
        }
        float stiffness = 0;
    };
    for (const float stiffness : {20.f, 1e3f, 1e7f}) {
        RigidBody& ball = AddBall(kZero);
        ball.Owner().Add<Bungee>().stiffness = stiffness;
        Advance(4s);
        EXPECT_NEAR(ball.Position().y * stiffness, Physics().gravity.y, 0.1f);
        ball.Owner().SetActive(false);
    }
}

}  // namespace
}  // namespace dustup
