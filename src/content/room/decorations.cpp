/*
 * Turns a decoration's design into game objects in two ways. For smashing, the parts become
 * children with renderers, colliders and bodies, and a piece's glass, cracks and stuff hang under
 * that piece. For show, the same parts are merged into a few meshes that are kept by id for the
 * next request. Both ways find the design by UNIQUE_ID with at(), which throws on an unknown id,
 * so ask HasDecorationModel first.
 */
#include "content/room/decorations.h"

#include <map>

#include "content/layers.h"
#include "content/room/decorations/decoration_kit.h"
#include "content/room/wreckage.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/economy/room/destructible_room_item.h"
#include "game/economy/room/grabbable_room_item.h"
#include "game/fighters/combat/grabbable_object.h"
#include "game/levels/scenery/object_rotator.h"

namespace dustup {
namespace {

using namespace decorations;

/// Heavy enough that a fighter has to push it rather than walk through it.
constexpr float kStackedMass = 60;
constexpr float kStuffMass = 2;
constexpr float kSpinDamping = 3;
constexpr float kCloseUpDetail = 1.7f;
constexpr float kShowSpin = 28;
constexpr Color kDeadScreen = Hex(0x1B1838);

const std::map<int, Decoration (*)()> kDesigns = {
    {1, MovingBoxes},    {2, WaterCooler}, {3, OfficeJungle}, {4, HotDesk},
    {5, FilingCabinets}, {6, Photocopier}, {7, BreakSofa},    {8, BigTelly},
    {9, SnackMachine},   {10, FishTank},   {11, TrophyCase},  {12, GoldenBoss},
};

// --- To smash ---

/// A child in the middle of the model. `origin` is where the parent is, in the model's space.
GameObject& AddLooks(GameObject& parent, std::string name, const Model& model, Vec3 origin = kZero) {
    // The mesh moves by -middle and the child by middle - origin, so the part keeps its place. A
    // part centred on x = 2 under a parent at x = 0.5 gets local x 1.5 and a mesh centred on 0.
    const Vec3 middle = model.Measure().Center();
    GameObject& object = parent.CreateChild(std::move(name), middle - origin);
    object.Add<MeshRenderer>(model.At(-middle).ToMesh());
    return object;
}

// The collider gets a size and no offset, so it fits because AddLooks has centred the mesh. Pass
// both the same model.
RigidBody& AddBody(GameObject& object, const Model& model, int layer, float mass) {
    object.SetLayer(layer);
    object.Add<BoxCollider>(model.Measure().Size());
    return object.Add<RigidBody>(mass);
}

void AddScreen(DestructibleRoomItem& television, const Piece& design, Vec3 origin) {
    television.SpecialType = DestructibleRoomItem::Special::Tv;
    television.screen = television.Require<MeshRenderer>();
    auto both = std::make_shared<Mesh>();
    both->Append(*design.body.At(-origin).ToMesh(), Mat4(1));
    // Taken between the two appends, when the count is the index at which the picture starts. The
    // one further material goes with the part after it.
    both->splits = {both->indices.size()};
    both->Append(*design.picture.At(-origin).ToMesh(), Mat4(1));
    television.screen->mesh = both;
    television.screen->furtherMaterials = {Material::Shared(Shading::Prop)};

    television.blackMat = Material::Make(Shading::Prop, "Dead screen");
    television.blackMat->SetColor("_Color", kDeadScreen);
    television.cracks = AddLooks(television.Owner(), "Cracks", design.cracks, origin);
    television.cracks->SetActive(false);
}

void AddBreakable(GameObject& decoration, const Piece& design, ParticleEffect& shards) {
    GameObject& object = AddLooks(decoration, "Breakable", design.body);
    const Vec3 origin = object.LocalPosition();
    AddBody(object, design.body, kDestructibleLayer, kStackedMass).SetKinematic(!design.loose);

    auto& piece = object.Add<DestructibleRoomItem>();
    piece.glassBreakVfx = shards;
    // The renderer is looked up when the event fires, so Wreck gets the mesh that is there by
    // then, such as the joined one from AddScreen.
    piece.Smashed.Subscribe(&piece, [&object] { Wreck(object.Require<MeshRenderer>()); });
    if (!design.picture.IsEmpty()) AddScreen(piece, design, origin);
    if (!design.glass.IsEmpty()) {
        piece.glasses = {AddLooks(object, "Glass", design.glass, origin)};
        piece.glasses.front()->Require<MeshRenderer>().material = Material::Veil();
    }

    piece.hasStuff = !design.stuff.empty();
    for (const Model& model : design.stuff) {
        GameObject& thing = AddLooks(object, "Stuff", model, origin);
        thing.Require<MeshRenderer>().castShadows = false;
        AddBody(thing, model, kObjectLayer, kStuffMass).SetKinematic(true);
    }
}

void AddThrowable(GameObject& decoration, const Model& model) {
    GameObject& object = AddLooks(decoration, "Throwable", model);
    RigidBody& body = AddBody(object, model, kPropLayer, 1);
    body.angularDamping = kSpinDamping;
    body.SetIsotropicInertia(2);
    object.Add<GrabbableObject>();

    auto& piece = object.Add<GrabbableRoomItem>();
    // The object's origin is the middle of its box, so half the height up is its top: 0.6 for a
    // model 1.2 tall.
    piece.weaponAnhcor = kUp * (model.Measure().Size().y / 2);
    piece.Throwable = true;
    piece.Smashed.Subscribe(&piece, [&object] { Wreck(object.Require<MeshRenderer>()); });
}

// --- To show ---

struct Showpiece {
    MeshPtr solid;
    MeshPtr glass;
    MeshPtr rug;
};

Showpiece MakeShowpiece(int id) {
    const Detail closeUp(kCloseUpDetail);
    const Decoration design = kDesigns.at(id)();
    Model solid;
    Model glass;
    for (const Model& throwable : design.throwables) solid += throwable;
    for (const Piece& piece : design.breakables) {
        solid += piece.body + piece.picture;
        glass += piece.glass;
        for (const Model& thing : piece.stuff) solid += thing;
    }

    const Bounds bounds = solid.Measure();
    const Vec3 size = bounds.Size();
    // Half the diagonal of the footprint, so the rug reaches the corners: 4 by 3 gives 2.5.
    const float radius = glm::length(Flat(size)) / 2;
    const Model rug =
        Cylinder(radius, 0.4f).Matte(kBlue) + Ring(radius - 0.5f, radius - 0.3f).Decal(kSky).At(0, 0.21f, 0);
    // One shift and one scale, both from the solid parts, serve all three meshes, or glass and rug
    // would not line up with the rest. The larger of width and height becomes 1, and depth is not
    // considered: 5 by 4 becomes 1 by 0.8.
    const auto fit = [&](const Model& model) {
        return model.At(-bounds.Center()).Scaled(1 / std::max(size.x, size.y)).ToMesh();
    };
    // The rug is 0.4 thick about its middle, so at -0.22 its top lies at -0.02 and its ring at
    // -0.01, just under the floor at 0.
    return {fit(solid), glass.IsEmpty() ? nullptr : fit(glass), fit(rug.At(WithY(bounds.Center(), -0.22f)))};
}

void BuildShowpiece(GameObject& object, const DecorationRecord& record) {
    static std::map<int, Showpiece> made;
    // A new id gets an empty entry here, and its null solid shows that the art is still to be
    // made. Later objects with that id share the meshes.
    Showpiece& art = made[record.UNIQUE_ID];
    if (!art.solid) art = MakeShowpiece(record.UNIQUE_ID);

    auto& item = object.Add<MagazineItem>(record);
    item.onUIEuler = EulerAngles(AngleAxis(-18, kRight) * AngleAxis(20, kUp));
    item.onUIScale = Vec3(0.92f);
    item.onUIOffset = {0, 0.08f, 0};
    object.Add<ObjectRotator>().speed = kShowSpin;

    object.Add<MeshRenderer>(art.solid);
    if (art.glass) object.CreateChild("Glass").Add<MeshRenderer>(art.glass, Material::Veil());
    object.CreateChild("Rug").Add<MeshRenderer>(art.rug).Owner().Add<MagazinePreviewDisabler>();
}

}  // namespace

bool HasDecorationModel(int id) { return kDesigns.count(id) > 0; }

Prefab ShowpiecePrefab(std::string name, const DecorationRecord& record) {
    // The record is captured by value, because the prefab can be run after the caller's record is
    // gone.
    return {std::move(name), [record](GameObject& object) { BuildShowpiece(object, record); }};
}

void BuildSmashable(GameObject& object, const DecorationRecord& record, ParticleEffect& shards) {
    object.Add<MagazineItem>(record);
    const Decoration design = kDesigns.at(record.UNIQUE_ID)();
    for (const Piece& piece : design.breakables) AddBreakable(object, piece, shards);
    for (const Model& model : design.throwables) AddThrowable(object, model);
}

}  // namespace dustup
