/*
 * Heaps balls into three cloud shapes and shows them in three ways: as single still objects, as
 * one merged bank, or as objects that a control in the scene moves. The still and the drifting
 * clouds go through the same builder and share one mesh for each shape, while the bank bakes its
 * clouds into a mesh of its own. All of them share one material.
 */
#include "content/maps/kit/scenery/clouds.h"

#include <array>

#include "engine/base/random.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/levels/scenery/clouds_control.h"
#include "game/levels/scenery/env_cloud.h"

namespace dustup {
namespace {

constexpr float kBankCloudScale = 8;
constexpr float kBankSpacing = 3.1f * kBankCloudScale;
constexpr float kBankSpan = 56;  ///< Degrees to either side of straight ahead.

/// Each puff is a centre and a radius.
const std::array<std::vector<Vec4>, kCloudShapes> kPuffs = {{
    {{0, 0.2f, 0, 1},
     {-1.1f, -0.05f, 0, 0.72f},
     {1.1f, 0, 0, 0.8f},
     {1.95f, -0.2f, 0, 0.5f},
     {-1.85f, -0.25f, 0, 0.42f},
     {0.3f, -0.2f, -0.7f, 0.62f}},
    {{-0.6f, 0.3f, 0, 1.05f},
     {0.7f, 0.05f, 0, 0.85f},
     {-1.65f, -0.15f, 0, 0.58f},
     {1.6f, -0.2f, 0, 0.52f},
     {-0.2f, -0.2f, -0.75f, 0.58f}},
    {{0.45f, 0.15f, 0, 0.9f}, {-0.65f, 0, 0, 0.7f}, {1.4f, -0.15f, 0, 0.55f}, {-1.4f, -0.2f, 0, 0.45f}},
}};

// The meshes are built together on the first call and shared from then on. Any index will do, as
// it wraps round the shapes.
MeshPtr CloudMesh(std::size_t index) {
    static const std::array<MeshPtr, kCloudShapes> meshes = {Cloud(0).ToMesh(), Cloud(1).ToMesh(),
                                                             Cloud(2).ToMesh()};
    return meshes[index % kCloudShapes];
}

/// Neighbours differ in shape.
void BuildCloud(GameObject& cloud, std::size_t index, float scale) {
    cloud.SetLocalScale(Vec3(scale));
    cloud.Add<MeshRenderer>(CloudMesh(index), CloudMaterial());
}

}  // namespace

// `shape` must be from 0 to `kCloudShapes` - 1; `at` throws on anything else.
Model Cloud(int shape) {
    Model cloud;
    for (const Vec4& puff : kPuffs.at(shape)) {
        // Puffs are a little flatter than they are wide, and the small ones make do with less
        // detail.
        cloud += Ball(Vec3(1, 0.85f, 1) * puff.w, puff.w > 0.75f ? 18 : 12).At(puff);
    }
    return cloud.Graded(0xF1F2FF, 0xFCFFFF).Outlined(0);
}

const MaterialPtr& CloudMaterial() {
    static const MaterialPtr material = [] {
        MaterialPtr made = Material::Make(Shading::Backdrop, "Cloud");
        made->fog = 0.25f;
        return made;
    }();
    return material;
}

void AddClouds(GameObject& parent, std::initializer_list<Vec4> clouds) {
    std::size_t index = 0;
    for (const Vec4& cloud : clouds) BuildCloud(AddPiece(parent, "Cloud", {cloud}), index++, cloud.w);
}

void AddCloudBank(GameObject& parent, float radius, float height) {
    // It is only ever seen from above and in front.
    const Vec3 seenSide = Normalized({0, 1, -0.45f});
    // The angle that one spacing takes up on the circle: 24.8 at a radius of 100 is 0.248 radians,
    // or 14.2 degrees. A wider bank thus gets more clouds, not wider gaps.
    const float step = Degrees(kBankSpacing / radius);
    Random random;
    Model bank;
    // The angles run from -56 in whole steps and do not pass +56. At a radius of 100 that makes
    // eight clouds, the last at about 43 degrees.
    for (int i = 0; i * step <= 2 * kBankSpan; ++i) {
        const Model cloud = Cloud(i % kCloudShapes).Above(-0.25f, seenSide);
        // Every other cloud stands 6 further back, so that the bank has some depth.
        const Vec3 position(0, height + random.Range(-2.f, 2.f), radius + i % 2 * 6);
        // The turn must come after the move, so that it swings the cloud round the origin instead
        // of spinning it on the spot.
        bank += cloud.Scaled(kBankCloudScale * random.Range(0.9f, 1.2f))
                    .At(position)
                    .Turned(0, i * step - kBankSpan);
    }
    AddPiece(parent, "Cloud bank").Add<MeshRenderer>(bank.ToMesh(), CloudMaterial());
}

void AddDriftingClouds(Scene& scene, Vec3 wind, std::initializer_list<Vec4> clouds) {
    auto& control = scene.Add<CloudsControl>();
    // The wind gives both heading and speed: {3, 0, 4} drifts at 5.
    control.MoveDir = Normalized(wind);
    control.speed = Length(wind);
    control.distanceToTravel = 45;
    // Random starts would override the positions that the caller gives.
    control.randomStartPos = false;

    std::size_t index = 0;
    for (const Vec4& cloud : clouds) {
        // The shape and scale are captured by value, and the index moves on once as the lambda is
        // made, however often it is run.
        const auto build = [shape = index++, scale = cloud.w](GameObject& object) {
            BuildCloud(object, shape, scale);
            object.Add<EnvCloud>();
        };
        control.Owner().SpawnChild({"Cloud", build}, {.position = cloud});
    }
}

}  // namespace dustup
