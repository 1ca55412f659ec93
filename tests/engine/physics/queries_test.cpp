#include "support/physics_test.h"

namespace dustup {
namespace {

using Queries = PhysicsTest;
constexpr LayerMask kAll = LayerMask::All();

TEST_F(Queries, CastsFindTheNearestSurface) {
    AddBlock("plain", {0, -1, 0}, {1000, 2, 1000});
    AddBall({10, 3, 0});
    AddBlock("ramp", {20, 0, 0}, Vec3(std::sqrt(8.f))).Owner().SetRotation(Euler(0, 0, 45));
    ActiveScene().Create("post", {30, 2, 0}).Add<CylinderCollider>(1.f, 4.f);

    const float diagonal = std::sqrt(0.5f);
    const struct {
        const char* what;
        Vec3 origin;
        float radius;
        Vec3 direction;
        Vec3 point, normal;
    } cases[] = {
        {"from far above", {-3, 200, 7}, 0, kDown * 5.f, {-3, 0, 7}, kUp},
        {"at a slant", {-30, 1, 0}, 0, {-20, -1, 0}, {-50, 0, 0}, kUp},
        {"from the very surface", {-3, 0, 7}, 0, kDown, {-3, 0, 7}, kUp},
        {"a ball before the floor", {10, 9, 0}, 0, kDown, {10, 3.5f, 0}, kUp},
        {"from inside the ball", {10, 3, 0}, 0, kDown, {10, 0, 0}, kUp},
        {"past the ball's shoulder", {10.4f, 9, 0.4f}, 0, kDown, {10.4f, 0, 0.4f}, kUp},
        {"a slope", {21, 9, 0}, 0, kDown, {21, 1, 0}, {diagonal, diagonal, 0}},
        {"a round side", {30, 2, -9}, 0, kForward, {30, 2, -1}, kBack},
        {"a fat cast that a ray would miss", {10.8f, 9, 0}, 0.5f, kDown, {10.4f, 3.3f, 0}, {0.8f, 0.6f, 0}},
        {"a fat cast that starts in the ball", {10.8f, 3.2f, 0}, 0.5f, kDown, {10.8f, 0, 0}, kUp},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const auto hit = Physics().SphereCast(each.origin, each.radius, each.direction, kInfinity, kAll);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(Near(hit->point, each.point, 0.01f));
        EXPECT_TRUE(Near(hit->normal, each.normal, 0.02f));
    }
    EXPECT_FALSE(Physics().Raycast({-3, 1.1f, 0}, kDown, 1, kAll));
    EXPECT_FALSE(Physics().Raycast({-3, 0, 0}, kUp, kInfinity, kAll));
}

TEST_F(Queries, TheyHeedLayersAndTriggersAndSeeWhatHasJustMoved) {
    Collider& acid = AddBlock("acid", {50, 0, 0}, kOne);
    acid.isTrigger = true;
    acid.Owner().SetLayer(LayerNamed("Acid"));
    Step();
    acid.Owner().SetPosition(kZero);
    acid.Owner().SetLocalScale(Vec3(4));

    const auto hit = Physics().Raycast({0, 5, 0}, kDown, 9, MaskNamed("Acid", "Ground"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &acid);
    EXPECT_NEAR(hit->distance, 3, 0.01f);
    EXPECT_FALSE(Physics().Raycast({0, 5, 0}, kDown, 9, MaskNamed("Ground")));
    EXPECT_FALSE(Physics().Raycast({0, 5, 0}, kDown, 9, kAll, QueryTriggers::Ignore));
}

TEST_F(Queries, AnOverlapBoxTestsShapesAndStopsWhenItsSlotsAreFull) {
    AddBall({2.4f, 2.4f, 0}, "off the edge");
    for (const char* name : {"first", "second", "third"}) AddBall({2.4f, 0, 0}, name);

    std::array<Collider*, 2> slots{};
    const auto found = Physics().OverlapBox(kZero, Vec3(2), slots, kAll);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Owner().name, "first");
    EXPECT_EQ(found[1]->Owner().name, "second");
}

TEST_F(Queries, ASleepingColliderHandsOutAClosedSurfaceFacingOutwards) {
    Scene asleep("Asleep", Scene::kNoBuildIndex);
    GameObject& object = asleep.Create("shapes", {5, 1, 2}, Euler(20, 30, 0));
    object.SetLocalScale(Vec3(2));
    const std::pair<Collider*, float> cases[] = {
        {&object.Add<BoxCollider>(Vec3(1, 2, 3), kUp), 48},
        {&object.Add<SphereCollider>(1.f), 8 * 4.19f},
        {&object.Add<CapsuleCollider>(1.f, 4.f, kZero, Axis::Z), 8 * 10.47f},
        {&object.Add<CylinderCollider>(1.f, 1.f), 8 * kPi},
        {&object.Add<ConvexCollider>(std::vector{kZero, kRight, kUp, kForward, Vec3(0.1f)}), 8.f / 6},
    };
    for (const auto& [collider, expectedVolume] : cases) {
        std::vector<Vec3> points;
        collider->AppendTriangles(points);
        float volume = 0;
        for (size_t i = 0; i < points.size(); i += 3)
            volume += Dot(points[i], Cross(points[i + 1], points[i + 2])) / 6;
        EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.1f) << collider->TypeName();
    }
}

}  // namespace
}  // namespace dustup
