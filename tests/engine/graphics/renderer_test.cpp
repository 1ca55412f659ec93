/*
 * Draws small scenes and samples the colour at the pixel where the camera projects a given world
 * point. Load() builds each scene, Tile() and AddFlat() supply unlit squares whose colour is known
 * in advance, and Seen() renders and samples. Since Seen() draws anew on each call, a test can
 * change one setting between two calls and compare the results. The camera conversions are checked
 * separately, without drawing.
 */
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/drawables/line_renderer.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/graphics/drawables/static_batch.h"
#include "engine/graphics/lighting/atmosphere.h"
#include "engine/graphics/lighting/glow.h"
#include "engine/graphics/lighting/point_light.h"
#include "engine/graphics/sprite.h"
#include "support/drawing_test.h"

namespace dustup {
namespace {

constexpr Color kRed = Hex(0xFF0000);
constexpr Color kGrey = Hex(0x808080);
// The tolerance per sample, tight enough to tell the test colours apart.
constexpr float kShadeOfColor = 0.05f;

/// A square that faces up, with one pattern repeat to a unit.
std::shared_ptr<Mesh> Tile(float half, Color color, Pattern pattern = Pattern::None) {
    auto mesh = std::make_shared<Mesh>();
    // The corners run clockwise as seen from above, and both triangles keep that order; reversing
    // it would turn the square to face down.
    for (const Vec3& corner : {Vec3(-half, 0, -half), {-half, 0, half}, {half, 0, half}, {half, 0, -half}}) {
        mesh->vertices.push_back(
            {.position = corner, .uvw = corner, .color = Pack(color), .outline = 0, .pattern = pattern});
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

Camera& AddCameraAbove(Scene& scene) {
    // As far up as it is back and tilted by 45 degrees, the camera looks straight at the world
    // origin.
    return scene.Create("Camera", {0, 16, -16}, Euler(45, 0, 0)).Add<Camera>();
}

MeshRenderer& AddFlat(Scene& scene, MeshPtr mesh, Vec3 position = kZero) {
    return scene.Create("Tile", position).Add<MeshRenderer>(mesh, Material::Shared(Shading::Unlit));
}

class Drawing : public DrawingTest {
protected:
    static Vec3 Seen(Vec3 world) { return ColorAt(Draw(), Camera::Main()->WorldToScreenPoint(world)); }
};

using CameraMaths = EngineTest;

TEST_F(CameraMaths, ConvertsBetweenWorldAndScreenWithoutAContext) {
    Load(AddCameraAbove);
    Camera& camera = *Camera::Main();
    // The origin lands in the middle of the screen, and z holds its depth along the view, 16 *
    // sqrt(2).
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(kZero), {270, 480, 16 * std::sqrt(2.f)}, 0.01f));
    EXPECT_GT(camera.WorldToScreenPoint(kRight).x, 270);
    // This point is above and behind the camera, which a negative depth makes known.
    EXPECT_LT(camera.WorldToScreenPoint({0, 20, -30}).z, 0);

    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(camera.WorldToScreenPoint({3, 1, 5})), {3, 1, 5}));
    }
}

TEST_F(Drawing, MeshesAppearWhereTheCameraSaysAlsoWhenMirrored) {
    Load([](Scene& scene) {
        AddCameraAbove(scene);
        AddFlat(scene, Tile(0.3f, kRed), {4, 0, 6});
        // A negative scale reverses the winding, so without a correction the square would count as
        // facing away.
        AddFlat(scene, Tile(0.3f, kGrey), {-3, 2, -4}).Owner().SetLocalScale({-1, 1, 1});
        auto& rope = scene.Add<LineRenderer>(0.5f);
        rope.material = Material::Shared(Shading::Unlit);
        rope.SetPosition(0, {-2, 0, 9});
        rope.SetPosition(1, {2, 0, 9});
    });
    for (const RenderQuality quality : {RenderQuality::Fast, RenderQuality::Full}) {
        Renderer::Get().quality = quality;
        EXPECT_TRUE(Near(Seen({4, 0, 6}), kRed.Rgb(), kShadeOfColor));
        EXPECT_TRUE(Near(Seen({-3, 2, -4}), kGrey.Rgb(), kShadeOfColor));
        // The rope has no colour set and shows white. The sample lies between its two points, on
        // the stretch that the renderer has to fill in.
        EXPECT_TRUE(Near(Seen({1, 0, 9}), kOne, kShadeOfColor));
    }
}

TEST_F(Drawing, ShadowsAreVioletAndLampsBrighten) {
    Ref<MeshRenderer> floor;
    Ref<PointLight> lamp;
    Load([&](Scene& scene) {
        AddCameraAbove(scene);
        scene.Add<Atmosphere>(Sky{.sun = {-1, 1, 0}});
        floor = &scene.Add<MeshRenderer>(Tile(10, kGrey));
        // The light runs along {1, -1, 0}, so the shadow of this square at {-3, 3, 0} falls on the
        // origin and leaves {3, 0, 0} in the sun.
        AddFlat(scene, Tile(1, kRed), {-3, 3, 0});
        lamp = &scene.Create("Lamp", {3, 2, 0}).Add<PointLight>();
        lamp->SetEnabled(false);
    });
    const Vec3 sunny = Seen({3, 0, 0});
    EXPECT_LT(Seen(kZero).g, 0.7f * sunny.g);
    // The floor is a neutral grey, so a surplus of blue over red comes from the shadow's tint.
    EXPECT_GT(Seen(kZero).b, Seen(kZero).r);

    floor->receiveShadows = false;
    EXPECT_TRUE(Near(Seen(kZero), sunny, kShadeOfColor));
    // Lit only now, so that the sunny colour above was taken without the lamp.
    lamp->SetEnabled(true);
    EXPECT_GT(Seen({3, 0, 0}).r, sunny.r + 0.1f);
}

TEST_F(Drawing, BlocksAndOffsetsChangeOneRendererOnly) {
    Ref<MeshRenderer> tile;
    Load([&](Scene& scene) {
        AddCameraAbove(scene);
        // A red ground one unit below shows through once the upper tile turns half transparent.
        AddFlat(scene, Tile(9, kRed), {0, -1, 0});
        tile = &AddFlat(scene, Tile(2, kWhite, Pattern::Checker));
    });
    // A point well inside one checker square, so the sample does not straddle a border.
    const Vec3 square(0.25f, 0, 0.25f);
    EXPECT_TRUE(Near(Seen(square), kOne, kShadeOfColor));

    // Half a repeat moves the pattern by one square and turns white into black.
    tile->block.SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_TRUE(Near(Seen(square), kZero, kShadeOfColor));
    tile->block.SetColor("_Color", kWhite.WithAlpha(0.5f));
    // Half black over full red leaves {0.5, 0, 0}.
    EXPECT_TRUE(Near(Seen(square), {0.5f, 0, 0}, kShadeOfColor));
    // The ground shares the upper tile's kind of material but must keep its own colour, as the
    // block belongs to one renderer.
    EXPECT_TRUE(Near(Seen({5, -1, 0}), kRed.Rgb(), kShadeOfColor));

    // An unknown property name is reported as one error, which TakeErrors() collects.
    tile->block.SetFloat("_Typo", 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Drawing, SkinnedMeshesFollowTheirBones) {
    Ref<SkinnedMeshRenderer> skin;
    Load([&](Scene& scene) {
        AddCameraAbove(scene);
        const auto mesh = Tile(0.5f, kRed);
        // With equal weights the square settles midway between bones at {6, 0, 0} and {0, 0, 4},
        // which is {3, 0, 2}. The owner stands at x = 900, so neither placing nor culling may go
        // by its position.
        mesh->weights.assign(4, {.bones = {0, 1, 0, 0}, .weights = {0.5f, 0.5f, 0, 0}});
        mesh->bindPoses = {Mat4(1), Mat4(1)};
        skin = &scene.Create("Far away", {900, 0, 0})
                    .Add<SkinnedMeshRenderer>(mesh, Material::Shared(Shading::Unlit));
        skin->bones = {&scene.Create("A", {6, 0, 0}), &scene.Create("B", {0, 0, 4})};
    });
    EXPECT_TRUE(Near(Seen({3, 0, 2}), kRed.Rgb(), kShadeOfColor));
    // Vertex 2 is the corner at {0.5, 0, 0.5}, added to that midpoint.
    EXPECT_TRUE(Near(skin->WorldPosition(2), {3.5f, 0, 2.5f}));
}

TEST_F(Drawing, BatchingAndCullingSaveDraws) {
    Load([](Scene& scene) {
        AddCameraAbove(scene);
        GameObject& row = scene.Create("Row", {0, 0, 2}, Euler(0, 90, 0));
        // The row is turned and shifted, so the batch has to convert the squares into its frame
        // without moving them in the world.
        for (const float z : {-4, 0, 4}) AddFlat(scene, Tile(1, kRed), {z, 0, 2}).Owner().SetParent(&row);
        BatchStatic(row);
        AddFlat(scene, Tile(1, kRed), {80, 0, 0});
    });
    EXPECT_TRUE(Near(Seen({4, 0, 2}), kRed.Rgb(), kShadeOfColor));
    EXPECT_EQ(Renderer::Get().LastFrame().draws, 1);
    // Three squares of two triangles share one draw. The one at x = 80 is out of view and must add
    // nothing.
    EXPECT_EQ(Renderer::Get().LastFrame().triangles, 6);
}

TEST_F(Drawing, GlowSpreadsBeyondABloomingSurface) {
    Ref<Glow> glow;
    Load([&](Scene& scene) {
        glow = &AddCameraAbove(scene).Owner().Add<Glow>();
        AddFlat(scene, Tile(9, kBlack), {0, -1, 0});
        MeshRenderer& gold = AddFlat(scene, Tile(1, kRed));
        // A material of its own keeps the bloom off the black ground, which AddFlat() gave the
        // shared one.
        gold.material = Material::Make(Shading::Unlit);
        gold.material->bloom = 1;
    });
    // The square ends at x = 1, so red at 1.2 has spilled over from it; without the glow, that
    // point is pure black.
    EXPECT_GT(Seen({1.2f, 0, 0}).r, 0.1f);
    glow->SetEnabled(false);
    EXPECT_EQ(Seen({1.2f, 0, 0}).r, 0);
}

TEST_F(Drawing, APhotoShowsItsModelOnASeeThroughGround) {
    const SpritePtr photo = Sprite::Photo("Tile", {64, 64}, [](Scene& scene) {
        AddCameraAbove(scene);
        AddFlat(scene, Tile(3, kRed));
    });
    Draw();
    const Bitmap& pixels = photo->texture->Pixels();
    EXPECT_TRUE(Near(ColorAt(pixels, {32, 32}), kRed.Rgb()));
    // The fourth channel is alpha, so the corner beside the square must be fully transparent.
    EXPECT_EQ(pixels.At(1, 1)[3], 0);
}

TEST(Sprites, AnSvgIsDrawnAtLeastAtItsOwnSize) {
    const SpritePtr coin = Sprite::Load("sprites/coin.svg");
    // A second load returns the same object, not merely an equal one.
    EXPECT_EQ(coin, Sprite::Load("sprites/coin.svg"));
    const Bitmap& pixels = coin->texture->Pixels();
    EXPECT_EQ(pixels.size, coin->texture->Size());
    // The texture may hold more pixels than the sprite's nominal size, but not fewer across.
    EXPECT_GE(pixels.size.x, coin->size.x);
    EXPECT_EQ(pixels.At(pixels.size.x / 2, pixels.size.y / 2)[3], 255);
}

}  // namespace
}  // namespace dustup
