#include "content/skins/skin_appliers.h"

#include "content/fighters/fighter_prefabs.h"
#include "content/skins/skin_art.h"
#include "content/weapons/weapons.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/physics/joint.h"
#include "game/core/flow/maps.h"
#include "game/economy/catalogue/item_template.h"
#include "game/economy/skins/kind_appliers.h"
#include "game/economy/skins/materials.h"
#include "game/economy/skins/skin_picker.h"
#include "game/presentation/fantacy_hat_joint.h"

namespace dustup {
namespace {

// A floppy piece is too light to move the head, and is sprung stiffly enough to stay on its hat.
constexpr float kFloppyMass = 0.02f;
constexpr float kFloppyFrequency = 24;
constexpr float kFloppyDamping = 0.25f;
constexpr Vec3 kFloppyLever{0, 0.7f, 0};  ///< From its pivot to its centre of mass.

Prefab AccessoryPrefab(std::string_view name, MeshPtr mesh, const SkinArt& art) {
    return {std::string(name), [&art, mesh = std::move(mesh)](GameObject& piece) {
                piece.Add<SkinAccessory>();
                piece.Add<MeshRenderer>(mesh, art.material);
            }};
}

Prefab FloppyPrefab(const SkinArt& art) {
    return {"Floppy", [&art, mesh = art.costume.floppy.At(-kFloppyLever).ToMesh()](GameObject& piece) {
                piece.Add<SkinAccessory>();
                piece.Add<MeshRenderer>(mesh, art.material).castShadows = false;
                piece.Add<RigidBody>(kFloppyMass);

                ConfigurableJoint& joint = piece.Add<ConfigurableJoint>();
                joint.anchor = -kFloppyLever;
                joint.connectedAnchor = art.costume.floppyPivot;
                joint.driveFrequency = kFloppyFrequency;
                joint.driveDamping = kFloppyDamping;
                piece.Add<FantacyHatJoint>();
            }};
}

GameObject& BoneOf(GameObject& model, Bone bone) {
    const std::string name(BindOf(bone).name);
    GameObject* known = model.FindChild(name);
    return known ? *known : model.CreateChild(name);
}

using ArtSource = const SkinArt& (*)(int skinId);

/// Only a map has so many fighters that their triangles count.
ArtSource ArtFor(const Scene& scene) { return IsMap(scene.BuildIndex()) ? SkinArt::Of : SkinArt::CloseUpOf; }

Prefab SkinModel(std::string name, int skinId, ArtSource artOf) {
    return {std::move(name), [skinId, artOf](GameObject& model) {
                const SkinArt& art = artOf(skinId);
                model.Add<SkinnedMeshRenderer>(art.BodyMesh(), art.material);
                model.CreateChild("belt").Add<MeshRenderer>(art.BuckleMesh());
                model.CreateChild("beltback").Add<MeshRenderer>(SkinArt::HandleMesh());

                GameObject& head = BoneOf(model, Bone::Head);
                head.SpawnChild(AccessoryPrefab("Headpiece", art.HeadpieceMesh(), art));
                if (!art.costume.floppy.IsEmpty())
                    head.SpawnChild(FloppyPrefab(art), {art.costume.floppyPivot + kFloppyLever});
                for (const Costume::FinePiece& fine : art.costume.finePieces)
                    BoneOf(model, fine.bone).SpawnChild(AccessoryPrefab(fine.name, fine.model.ToMesh(), art));
            }};
}

template <class Applier>
Applier& AddPartApplier(Scene& scene, std::string_view folder) {
    Applier& applier = scene.Add<Applier>();
    applier.beltFront = SkinArt::Of(kStarterSkin).BuckleMesh();
    applier.beltBack = SkinArt::HandleMesh();
    for (const ItemTemplatePtr& item : LoadItemTemplates(folder)) {
        const SkinArt& art = SkinArt::Of(item->UNIQUE_ID);
        const std::string& name = item->prefab.name;
        applier.table.push_back({.CharacterName = name,
                                 .CharacterSkin_MAT = art.material,
                                 .CharacterFBX = SkinModel(name, item->UNIQUE_ID, ArtFor(scene))});
    }
    return applier;
}

void AddSolidApplier(Scene& scene) {
    const SkinArt& starter = SkinArt::Of(kStarterSkin);
    SolidSkinApplier& applier = scene.Add<SolidSkinApplier>();
    applier.skinMesh = starter.BodyMesh();
    applier.SolidBelt = starter.material;
    for (const ItemTemplatePtr& item : LoadItemTemplates(SKINS_SOLIDS_DIR)) {
        const SkinArt& art = SkinArt::Of(item->UNIQUE_ID);
        art.material->name = item->prefab.name;
        applier.SolidMaterials.push_back(art.material);
        applier.SolidEyes.push_back(ArtFor(scene)(item->UNIQUE_ID).HeadpieceMesh());
    }
}

}  // namespace

void AddWornPieces(const FighterRig& rig, const SkinArt& art) {
    if (!art.costume.floppy.IsEmpty())
        rig.BoneObject(Bone::Head).SpawnChild(FloppyPrefab(art), {art.costume.floppyPivot + kFloppyLever});
    for (const Costume::FinePiece& fine : art.costume.finePieces)
        rig.BoneObject(fine.bone).SpawnChild(AccessoryPrefab(fine.name, fine.model.ToMesh(), art));
}

SkinApplier& AddSkinAppliers(Scene& scene) {
    AddSolidApplier(scene);
    AddPartApplier<GiantSkinApplier>(scene, SKINS_GIANTS_DIR);
    AddPartApplier<PeopleSkinApplier>(scene, SKINS_PEOPLE_DIR);
    AddPartApplier<FootballistSkinApplier>(scene, SKINS_FOOTBALL_DIR).skinMesh =
        SkinArt::Of(kStarterSkin).BodyMesh();
    AddPartApplier<ExoticSkinApplier>(scene, SKINS_EXOTICS_DIR);
    AddPartApplier<HalloweenSkinApplier>(scene, SKINS_HALLOWEEN_DIR);
    scene.Add<Materials>();
    scene.Add<SkinPicker>();

    // Sculpting a body takes longer than a frame, and must not wait until somebody first wears it.
    for (const BodyBuild build : {BodyBuild::Stout, BodyBuild::Brute, BodyBuild::Female})
        scene.WarmUp([build] { (void)BodyModel(build); });

    SkinApplier& applier = scene.Add<SkinApplier>();
    applier.FemaleGameVersion = applier.FemaleMenuVersion = PlayerPrefab(Physique::Female);
    for (const int id : WeaponIds()) applier.weapons[id] = WeaponPrefab(id);
    return applier;
}

}  // namespace dustup
