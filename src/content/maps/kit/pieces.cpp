/*
 * Builds the basic pieces of a map as children of a parent object. `AddPiece` makes the bare
 * child, `AddShown` gives it a mesh and `AddBox` a layer and a box collider; the public functions
 * combine these and differ in material, shadows, layer and trigger flag. Outlines are in x and z,
 * with a `Vec2`'s y standing for z, and serve both colliders and visible slabs.
 */
#include "content/maps/kit/pieces.h"

#include "content/layers.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/physics/colliders.h"

namespace dustup {
namespace {

MeshRenderer& AddShown(GameObject& parent, std::string name, const Model& model, Spot spot,
                       MaterialPtr material) {
    return AddPiece(parent, std::move(name), spot).Add<MeshRenderer>(model.ToMesh(), std::move(material));
}

BoxCollider& AddBox(GameObject& object, const Bounds& block, int layer) {
    object.SetLayer(layer);
    return object.Add<BoxCollider>(block.Size(), block.Center());
}

}  // namespace

GameObject& AddPiece(GameObject& parent, std::string name, Spot spot) {
    return parent.CreateChild(std::move(name), spot.position, Euler(0, spot.yaw, 0));
}

GameObject& AddProp(GameObject& parent, const Model& model, Spot spot) {
    return AddShown(parent, "Prop", model, spot, Material::Shared(Shading::Prop)).Owner();
}

// The block is measured from the whole model, so a part that sticks out widens it. Pass a block of
// your own where that matters.
GameObject& AddSolid(GameObject& parent, const Model& model, Spot spot) {
    return AddSolid(parent, model, spot, model.Measure());
}

GameObject& AddSolid(GameObject& parent, const Model& model, Spot spot, const Bounds& block) {
    return AddBox(AddProp(parent, model, spot), block, kGroundLayer).Owner();
}

GameObject& AddFlooring(GameObject& parent, const Model& model, Spot spot) {
    MeshRenderer& flooring = AddShown(parent, "Flooring", model, spot, Material::Shared(Shading::Prop));
    flooring.castShadows = false;
    return flooring.Owner();
}

GameObject& AddBackdrop(GameObject& parent, const Model& model, Spot spot) {
    return AddShown(parent, "Backdrop", model, spot, Material::Shared(Shading::Backdrop)).Owner();
}

GameObject& AddVeil(GameObject& parent, const Model& model, Spot spot) {
    return AddShown(parent, "Veil", model, spot, Material::Veil()).Owner();
}

GameObject& AddGround(GameObject& parent, const Bounds& block, Spot spot) {
    return AddBox(AddPiece(parent, "Ground", spot), block, kGroundLayer).Owner();
}

// Each outline corner gives two hull points, one at the spot's height and one `depth` below. The
// outline has to be convex, since a hull fills in hollows.
GameObject& AddGround(GameObject& parent, const Contour& outline, float depth, Spot spot) {
    std::vector<Vec3> corners;
    for (const Vec2& corner : outline) {
        corners.emplace_back(corner.x, 0, corner.y);
        corners.emplace_back(corner.x, -depth, corner.y);
    }
    return AddGround(parent, corners, spot);
}

GameObject& AddGround(GameObject& parent, const std::vector<Vec3>& corners, Spot spot) {
    GameObject& ground = AddPiece(parent, "Ground", spot);
    ground.SetLayer(kGroundLayer);
    ground.Add<ConvexCollider>(corners);
    return ground;
}

// The trigger flag lets bodies enter the box rather than bump into it, and `kDeathLayer` sets it
// apart from ground.
GameObject& AddKillVolume(GameObject& parent, const Bounds& block) {
    BoxCollider& volume = AddBox(AddPiece(parent, "Kill volume"), block, kDeathLayer);
    volume.isTrigger = true;
    return volume.Owner();
}

// One wall for each side, starting with the side from the last corner back to the first, so the
// loop is closed. The outline must not be empty, because `back()` needs a corner.
void AddBotBoundary(GameObject& parent, const Contour& outline) {
    constexpr float kHeight = 6;
    Vec2 last = outline.back();
    for (const Vec2& corner : outline) {
        const Vec2 side = corner - last;
        // The arguments are x before z, so that yaw 0 points along +z. A side of (3, 4) gets a yaw
        // of about 37 degrees and a length of 5.
        const Spot start{{last.x, 0, last.y}, Degrees(std::atan2(side.x, side.y))};
        const float length = glm::length(side);
        // The box starts at the piece's origin and runs along its +z, hence the centre at half the
        // length. It reaches 3 above and 3 below the outline.
        AddBox(AddPiece(parent, "Bot boundary", start),
               Bounds::Around({0, 0, length / 2}, {0.2f, kHeight, length}), kAiBoundaryLayer);
        last = corner;
    }
}

Contour Rectangle(Vec2 size, float chamfer) {
    const Vec2 half = size / 2.f;
    if (chamfer <= 0) return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    // These are the corners on the +x side. A size of 10 by 6 with a chamfer of 1 gives (4, -3),
    // (5, -2), (5, 2) and (4, 3). Keep the chamfer under half of the shorter side, or the corners
    // cross.
    return Symmetric({{half.x - chamfer, -half.y},
                      {half.x, chamfer - half.y},
                      {half.x, half.y - chamfer},
                      {half.x - chamfer, half.y}});
}

Contour RegularOutline(int sides, float radius, float firstCorner) {
    Contour outline;
    for (int corner = 0; corner < sides; ++corner)
        outline.push_back(Polar(firstCorner + 360.f * corner / sides, radius));
    return outline;
}

// The turn lays the extrusion flat, so that the outline's y becomes z; the shift by half the depth
// then puts its top at y = 0.
Model Slab(const Contour& outline, float depth, float bevel) {
    return Extrude(outline, depth, bevel).Turned(90).At(0, -depth / 2, 0);
}

}  // namespace dustup
