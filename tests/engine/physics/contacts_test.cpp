#include <gmock/gmock.h>

#include "engine/physics/contact_listener.h"
#include "support/physics_test.h"

namespace dustup {
namespace {

using testing::ElementsAre;

struct ContactLog : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", collision.other);
        point = collision.point;
        normal = collision.normal;
        relativeVelocity = collision.relativeVelocity;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Note("part", collision.other); }

    void Note(const std::string& what, const Collider& other) {
        lines.push_back(what + " " + other.Owner().name);
    }

    std::function<void(Collider&)> onEnter;
    std::vector<std::string> lines;
    int stays = 0;
    Vec3 point, normal, relativeVelocity;
};

class Contacts : public PhysicsTest {
protected:
    Contacts() { Physics().gravity = kZero; }

    static ContactLog& AddZone(Vec3 size = Vec3(4)) {
        BoxCollider& zone = AddBlock("zone", kZero, size);
        zone.isTrigger = true;
        return zone.Owner().Add<ContactLog>();
    }
};

TEST_F(Contacts, EachColliderOfABodyEntersAndExitsByItsShapeAndLayer) {
    ContactLog& zone = AddZone();
    GameObject& train = ActiveScene().Create("train", {-8, 0, 0});
    train.Add<RigidBody>().velocity = {10, 0, 0};
    ContactLog& heard = train.Add<ContactLog>();
    train.CreateChild("front", {1, 0, 0}).Add<SphereCollider>();
    train.CreateChild("back", {-1, 0, 0}).Add<BoxCollider>();
    train.CreateChild("past the corner", {0, 2.4f, 2.4f}).Add<SphereCollider>();
    train.CreateChild("on a layer apart").Add<SphereCollider>();
    train.LastChild().SetLayer(LayerNamed("Apart"));
    Physics().SetLayersCollide(LayerNamed("Apart"), LayerNamed("Default"), false);
    Advance(2s);

    EXPECT_THAT(zone.lines, ElementsAre("enter front", "enter back", "exit front", "exit back"));
    EXPECT_THAT(heard.lines, ElementsAre("enter zone", "enter zone", "exit zone", "exit zone"));
    EXPECT_NEAR(zone.stays, 2 * 0.5 / Time::kFixedStep, 4);
}

TEST_F(Contacts, ATriggerNeedsABodyOnOneSideAndMayRefuseOtherTriggers) {
    ContactLog& zone = AddZone();
    AddBlock("wall", kZero, kOne);
    AddBall(kZero, "kinematic").SetKinematic(true);
    AddBall(kZero, "trigger").Require<Collider>().isTrigger = true;
    Collider& shy = AddBall(kZero, "shy").Require<Collider>();
    shy.isTrigger = true;
    shy.meetsTriggers = false;
    Step();

    EXPECT_THAT(zone.lines, ElementsAre("enter kinematic", "enter trigger"));
}

TEST_F(Contacts, ACollisionCarriesTheVelocityOfTheApproach) {
    ContactLog& floor = AddFloor().Owner().Add<ContactLog>();
    RigidBody& ball = AddBall({2, 1.5f, 0});
    ContactLog& heard = ball.Owner().Add<ContactLog>();
    ball.velocity = {0, -25, 0};
    Advance(0.1s);

    EXPECT_TRUE(Near(heard.relativeVelocity, {0, 25, 0}));
    EXPECT_TRUE(Near(floor.relativeVelocity, {0, -25, 0}));
    EXPECT_TRUE(Near(heard.normal, kUp));
    EXPECT_TRUE(Near(heard.point, {2, 0, 0}, 0.25f));

    ball.velocity = {0, 5, 0};
    Advance(0.2s);
    EXPECT_THAT(floor.lines, ElementsAre("hit ball", "part ball"));
}

TEST_F(Contacts, AGhostIsHeardAndFoundButPushesNothing) {
    RigidBody& ghost = AddBall(kZero, "ghost");
    ghost.SetKinematic(true);
    ghost.Require<Collider>().isGhost = true;
    ContactLog& heard = ghost.Owner().Add<ContactLog>();
    AddBlock("wall", {0, 0, 0.9f}, {1, 1, 0.9f});
    RigidBody& ball = AddBall({-3, 0, -0.2f});
    ball.velocity = {6, 0, 0};
    Advance(1s);

    EXPECT_THAT(heard.lines, ElementsAre("hit wall", "hit ball", "part ball"));
    EXPECT_TRUE(Near(ball.velocity, {6, 0, 0}));
    EXPECT_TRUE(Physics().Raycast({0, 5, 0}, kDown, 9, LayerMask::All(), QueryTriggers::Ignore));
}

TEST_F(Contacts, AColliderThatGoesInAnyWayExitsOnce) {
    const std::function<void(Collider&)> ways[] = {
        [](Collider& collider) { collider.SetEnabled(false); },
        [](Collider& collider) { collider.Destroy(); },
        [](Collider& collider) { collider.Owner().SetActive(false); },
        [](Collider& collider) { collider.Owner().Root().Destroy(); },
        [](Collider& collider) {
            collider.Owner().SetPosition({50, 0, 0});
        },
    };
    for (const bool inTheCallback : {false, true}) {
        for (const auto& remove : ways) {
            Load([](Scene&) {});
            ContactLog& zone = AddZone();
            Collider& limb = ActiveScene().Create("top").CreateChild("limb").Add<SphereCollider>();
            limb.Owner().Root().Add<RigidBody>();
            if (inTheCallback) zone.onEnter = remove;
            Step();
            if (!inTheCallback) remove(limb);
            Step(3);
            EXPECT_THAT(zone.lines, ElementsAre("enter limb", "exit limb"));
        }
    }
}

TEST_F(Contacts, AListenerMayRemoveThoseStillToBeReportedAndAddMore) {
    ContactLog& zone = AddZone(Vec3(20));
    AddBall({-3, 0, 0}, "first");
    RigidBody& second = AddBall({3, 0, 0}, "second");
    zone.onEnter = [&](Collider& other) {
        if (other.Owner().name != "first") return;
        second.Owner().SetActive(false);
        AddBall(kZero, "third");
    };
    Step(2);
    EXPECT_THAT(zone.lines, ElementsAre("enter first", "enter third"));
}

TEST_F(Contacts, NoExitsAreReportedWhenTheSceneEnds) {
    static int exits = 0;
    struct ExitCounter : Component, ContactListener {
        void OnTriggerExit(Collider&) override { ++exits; }
    };
    AddBall(kZero);
    AddZone().Owner().Add<ExitCounter>();
    Step();
    Load([](Scene&) {});
    EXPECT_EQ(exits, 0);
}

TEST_F(Contacts, IgnoringLayersAndGroupsAllPartAPairThatAlreadyTouches) {
    struct Loners : CollisionGroup {
        bool Collides(const Collider&, const Collider&) const override { return false; }
    };
    const std::function<void(Collider&, Collider&)> ways[] = {
        [](Collider& ball, Collider& floor) { ball.Ignore(floor); },
        [](Collider& ball, Collider&) { ball.group = ball.Owner().Add<Loners>(); },
        [](Collider& ball, Collider&) { ball.Owner().SetLayer(LayerNamed("Apart")); },
    };
    Physics().gravity = PhysicsWorld::kEarthGravity;
    Physics().SetLayersCollide(LayerNamed("Default"), LayerNamed("Apart"), false);
    for (const auto& part : ways) {
        Load([](Scene&) {});
        Collider& floor = AddFloor();
        ContactLog& heard = floor.Owner().Add<ContactLog>();
        RigidBody& ball = AddBall({0, 0.5f, 0});
        Advance(0.2s);
        part(ball.Require<Collider>(), floor);
        Advance(1s);
        EXPECT_LT(ball.Position().y, -4);
        EXPECT_THAT(heard.lines, ElementsAre("hit ball", "part ball"));
    }
}

}  // namespace
}  // namespace dustup
