/*
 * Merges the four groups of designs into one catalogue keyed by id and turns an id into either a
 * throwable physics object or a display figure. Both routes read the same art, which `ArtOf` makes
 * on the first request and keeps in the catalogue, so a design is modelled once however many
 * copies appear. `ArtOf` throws for an unknown id, so the public functions check the catalogue
 * before they lead there.
 */
#include "content/weapons/weapons.h"

#include <map>
#include <optional>

#include <fmt/core.h>

#include "content/effects/fight_effects.h"
#include "content/layers.h"
#include "content/weapons/weapon_kit.h"
#include "engine/base/lists.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "game/fighters/combat/grabbable_object.h"
#include "game/fighters/combat/light_object_physics.h"

namespace dustup {
namespace {

using weapons::WeaponDesign;

constexpr int kGoldenWeapon = 1049;
constexpr float kCloseUpDetail = 1.4f;
constexpr float kGoldenBloom = 0.5f;
constexpr float kGlintRadius = 1.7f;

/// Enough that a round weapon soon stops rolling, and a held one does not whirl about its own length.
constexpr float kSpinDamping = 3;

/// A design worked out for use, with its middle at the origin.
struct WeaponArt {
    MeshPtr mesh;
    // Where the design's own origin, the point it is held by, lies once the model has been
    // centred.
    Vec3 grip;
    std::vector<Vec3> hull;
};

struct Weapon {
    WeaponDesign design;
    std::optional<WeaponArt> art;  ///< Made at first use.
};

// Filled on the first call. The reference is mutable because `ArtOf` stores its results in the
// entries.
std::map<int, Weapon>& Armoury() {
    static std::map<int, Weapon> all = [] {
        using namespace weapons;
        std::map<int, Weapon> byId;
        for (const auto& group : {FoodWeapons(), HouseholdWeapons(), OutdoorWeapons(), ToyWeapons()}) {
            // If two designs share an id, the one from the later group replaces the earlier.
            for (const WeaponDesign& design : group) byId[design.id] = {design};
        }
        return byId;
    }();
    return all;
}

/// The model's furthest points towards the faces, edges and corners of a cube.
std::vector<Vec3> HullOf(const Model& model) {
    const Vec3 size = model.Measure().Size();
    std::vector<Vec3> hull;
    for (int i = 0; i < 27; ++i) {
        // Counts in base three, so each axis takes -1, 0 or 1: `i` = 0 gives (-1, -1, -1), and 13
        // gives zero, which is skipped. Dividing by the size gives every axis the same say;
        // otherwise the length of a long, thin weapon would decide nearly every corner.
        const Vec3 direction = Vec3(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1) / size;
        if (direction == kZero) continue;
        const auto isNearer = [&](const Vertex& a, const Vertex& b) {
            return Dot(a.position, direction) < Dot(b.position, direction);
        };
        AddOnce(hull, std::max_element(model.vertices.begin(), model.vertices.end(), isNearer)->position);
    }
    return hull;
}

const WeaponArt& ArtOf(int id) {
    Weapon& weapon = Armoury().at(id);
    if (!weapon.art) {
        // Needs a name so that it lasts through the build and the conversion to a mesh.
        const Detail closeUp(kCloseUpDetail);
        const Model held = weapon.design.build();
        // A box from -0.5 to 3 in height has its centre at 1.25, so the grip ends up at -1.25.
        const Vec3 grip = -held.Measure().Center();
        const Model centered = held.At(grip);
        weapon.art = {centered.ToMesh(), grip, HullOf(centered)};
    }
    return *weapon.art;
}

void AddLooks(GameObject& object, int id) {
    MeshRenderer& renderer = object.Add<MeshRenderer>(ArtOf(id).mesh, Material::Shared(Shading::Fighter));
    if (id != kGoldenWeapon) return;
    // The bloom goes on a material made for this weapon, since the shared one also serves the
    // others.
    renderer.material = Material::Make(Shading::Fighter, "Golden weapon");
    renderer.material->bloom = kGoldenBloom;
    AddGlintEffect(object, kGlintRadius);
}

void BuildWeapon(GameObject& object, int id) {
    const WeaponArt& art = ArtOf(id);

    // Unturned, it lies across the screen with its best side up, and so that is how it lands.
    const Quat lying = Euler(90, 55, 0);
    std::vector<Vec3> hull;
    hull.reserve(art.hull.size());
    // The collider sits on the unturned parent while the looks are on a turned child, so the
    // corners, like the grip below, must be turned by hand to match.
    for (const Vec3& corner : art.hull) hull.push_back(lying * corner);

    AddLooks(object.CreateChild("Looks", kZero, lying), id);
    object.SetLayer(kPropLayer);
    object.Add<ConvexCollider>(hull);
    object.Add<GrabbableObject>().Type = Grabbable::Light;

    RigidBody& body = object.Add<RigidBody>(Armoury().at(id).design.mass);
    body.angularDamping = kSpinDamping;
    body.SetIsotropicInertia(2);

    auto& weapon = object.Add<LightObjectPhysics>();
    weapon.id = id;
    weapon.weaponAnhcor = lying * art.grip;
    weapon.Throwable = true;
}

}  // namespace

std::vector<int> WeaponIds() {
    std::vector<int> ids;
    for (const auto& entry : Armoury()) ids.push_back(entry.first);
    return ids;
}

Prefab WeaponPrefab(int id) {
    if (Armoury().count(id) == 0) return {};
    // Captures just the id, so asking for a prefab models nothing; the art is made when an object
    // is built from it.
    return {fmt::format("Weapon {}", id), [id](GameObject& object) { BuildWeapon(object, id); }};
}

GameObject& AddWeaponFigure(GameObject& parent, int id, float size) {
    const Quat slant = AngleAxis(-32, kForward) * Euler(-16, -14, 0);
    GameObject& figure = parent.CreateChild("Weapon figure", kZero, slant);
    if (Armoury().count(id) == 0) return figure;

    Bounds seen;
    // Measured after the slant, because turning changes the width and height that the viewer sees.
    for (const Vertex& vertex : ArtOf(id).mesh->vertices) seen.Include(slant * vertex.position);
    // The larger of width and height becomes `size`: a view of 2 by 4 at size 1 is scaled by 0.25
    // to 0.5 by 1. Depth is not considered.
    const float scale = size / std::max(seen.Size().x, seen.Size().y);
    figure.SetLocalScale(Vec3(scale));
    figure.SetLocalPosition(-seen.Center() * scale);
    AddLooks(figure, id);
    return figure;
}

}  // namespace dustup
