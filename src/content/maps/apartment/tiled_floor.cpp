#include "content/maps/apartment/tiled_floor.h"

#include "content/maps/kit/map_palette.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "game/fighters/combat/joints_break_events.h"
#include "game/levels/scenery/ground_generator.h"

namespace dustup {
namespace {

using namespace map_palette;

constexpr int kColumns = 2;
constexpr int kRows = 4;
/// A tile has room for one pipe at each end and two along each side.
constexpr float kPipeLength = kTerraceSize / kRows;
constexpr Vec3 kTileSize{2 * kPipeLength, 1, kPipeLength};

constexpr float kPipeHeight = 1.9f;
constexpr Vec3 kPipeBlock{kPipeLength - 0.6f, kPipeHeight, 0.6f};
/// Heavy enough to check a walker, and light enough for a thrown body to burst through.
constexpr float kPipeMass = 55;

/// Glazed squares in two tones, with a flower where four of them meet.
Model Tile() {
    constexpr float kSquare = kPipeLength / 2;
    const Model square = Patch(Rectangle(Vec2(kSquare - 0.1f), 0.42f));
    const Model light = square.Decal(0xF8D6BC).Row(2, {kSquare, 0, kSquare});
    const Model dark = square.Decal(0xF3CBB2).Row(2, {kSquare, 0, -kSquare});
    const Model flower = Patch(Star(4, 1.05f, 0.36f)).Decal(0x9FD8CC).At(0, 0.02f, 0) +
                         Patch(Polygon(4, 0.26f)).Decal(0xFFF0D8).At(0, 0.04f, 0);
    return Plate(kTileSize.x, kTileSize.z).Decal(0xE3B0A0).At(0, -0.02f, 0) +
           (light + dark + flower).Row(2, {kPipeLength, 0, 0});
}

/// A sun in the middle of the terrace, for the fight to gather on.
Model Mosaic() {
    const Detail smooth(1.5f);
    constexpr Color kGlaze = Hex(0x8FD6CE);
    const Model petals = Patch(Polygon(4, 0.42f)).Decal(0xFFF0D8).At(0, 0.02f, 5.55f).Around(24);
    Model mosaic = Disc(4.9f).Decal(kGlaze) + Ring(4.9f, 6.2f).Decal(0x68B8C4) + petals;
    mosaic += (Ring(4.8f, 5) + Ring(6.1f, 6.35f)).Decal(0xFFF0D8).At(0, 0.01f, 0);
    mosaic += Patch(Star(12, 4.3f, 2.7f)).Decal(0xB4E6D8).At(0, 0.01f, 0);
    return mosaic + (Disc(1.9f).Decal(0xFFE6B0) + Ring(1.9f, 2.15f).Decal(kGlaze)).At(0, 0.02f, 0);
}

void BuildPipe(GameObject& pipe) {
    static const MeshPtr mesh = [] {
        const Detail detail(0.7f);
        const float x = kPipeBlock.x / 2 - 0.2f;
        const float top = kPipeHeight - 0.1f;
        const Model frame = Pipe({{-x, 0.1f, 0}, {-x, top, 0}, {x, top, 0}, {x, 0.1f, 0}}, 0.17f) +
                            Capsule({-x, top / 2, 0}, {x, top / 2, 0}, 0.13f);
        const Model collars = Cylinder(0.27f, 0.34f, 0, 8).AtEach({{x, 0.17f, 0}, {x, top / 2, 0}});
        return (frame.Glossy(kTeal) + collars.Glossy(kGold).Mirrored()).At(0, -kPipeHeight / 2, 0).ToMesh();
    }();
    pipe.Add<MeshRenderer>(mesh);
    pipe.Add<BoxCollider>(kPipeBlock);
    pipe.Add<RigidBody>(kPipeMass).SetKinematic(true);
    pipe.Add<JointBreak>();
    for (const float end : {-0.5f, 0.5f})
        pipe.CreateChild("Joint", kRight * (end * kPipeLength)).Add<PipeJoints>();
}

void AddPipePlacer(Scene& scene) {
    // A pipe stands just clear of the floor, whose touch would bring it down.
    constexpr Vec3 kCorner{kTileSize.x / 2 - 0.2f, kPipeHeight / 2 + 0.06f, kTileSize.z / 2 - 0.2f};
    auto& placer = scene.Add<PipePlacer>();
    placer.PipesBreakablePrefab = {"Pipe", BuildPipe};
    placer.left = kCorner * Vec3(-1, 1, 0);
    placer.right = kCorner * Vec3(1, 1, 0);
    placer.bottomL = kCorner * Vec3(-0.5f, 1, -1);
    placer.bottomR = kCorner * Vec3(0.5f, 1, -1);
    placer.topL = kCorner * Vec3(-0.5f, 1, 1);
    placer.topR = kCorner * Vec3(0.5f, 1, 1);
}

void MarkPipes(GroundPart& tile, int row, int column) {
    const bool middleRow = row > 0 && row < kRows - 1;
    tile.left = middleRow && column == 0;
    tile.right = middleRow && column == kColumns - 1;
    tile.bottomR = row == 0 && column == 0;
    tile.bottomL = row == 0 && column == kColumns - 1;
}

}  // namespace

void AddTiledFloor(Scene& scene) {
    AddPipePlacer(scene);
    auto& floor = scene.Add<GroundGenerator>();
    floor.SizeX = kColumns;
    floor.SizeZ = kRows;
    floor.CubePrefab = scene.Create("Tile size");
    floor.CubePrefab->SetLocalScale(kTileSize);

    // The navigation bake and the preview come before the generator starts, so all is in its place already.
    floor.GroundCollider = AddGround(scene.Create("Roof"), Bounds::Around({0, -10, 0}, {10, 20, 10}));
    floor.GroundCollider->SetLocalScale({kTerraceSize / 10, 1, kTerraceSize / 10});

    AddFlooring(scene.Create("Mosaic"), Mosaic(), {{0, 0.055f, -1}});

    const Model tile = Tile();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec3 place = kTileSize * Vec3(column - (kColumns - 1) / 2.f, 0, row - (kRows - 1) / 2.f);
            MarkPipes(AddFlooring(floor.Owner(), tile, {place}).Add<GroundPart>(), row, column);
        }
    }
}

}  // namespace dustup
