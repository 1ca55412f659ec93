#include "content/skins/fighter_body.h"

#include "content/skins/skin_art.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/health_bar.h"
#include "game/presentation/fighter_face.h"

namespace dustup {
namespace {

MeshPtr HalfBodyMesh() {
    static const MeshPtr mesh = BodyModel(BodyBuild::Half).ToSkinnedMesh(BodyBindPoses());
    return mesh;
}

void AddBelt(const FighterRig& rig, const SkinArt& art) {
    // Both pieces are modelled about the pelvis.
    const Quat toPelvis = Inverse(rig.handle.LocalRotation());
    GameObject& front = rig.handle.CreateChild("belt", toPelvis * -rig.handle.LocalPosition(), toPelvis);
    front.Add<MeshRenderer>(art.BuckleMesh(), art.material).castShadows = false;
    front.CreateChild("beltback").Add<MeshRenderer>(SkinArt::HandleMesh(), art.material).castShadows = false;
}

}  // namespace

void AddFighterBody(const FighterRig& rig) {
    const SkinArt& art = SkinArt::Of(kStarterSkin);
    const bool isHalf = rig.bones[IndexOf(Bone::LeftThigh)] == nullptr;

    GameObject& body = rig.character.CreateChild("Body");
    SkinnedMeshRenderer& skin =
        body.Add<SkinnedMeshRenderer>(isHalf ? HalfBodyMesh() : art.BodyMesh(), art.material);
    for (GameObject* bone : rig.bones) skin.bones.push_back(bone ? bone : &rig.BoneObject(Bone::Pelvis));
    if (!isHalf) body.Add<CharactersColorDamage>();

    GameObject& eyes = rig.BoneObject(Bone::Head).CreateChild("Eyes");
    eyes.Add<MeshRenderer>(art.HeadpieceMesh(), art.material);
    eyes.Add<EyesFinder>();

    AddBelt(rig, art);
    rig.character.Parent()->Add<FighterFace>().isHalf = isHalf;
}

}  // namespace dustup
