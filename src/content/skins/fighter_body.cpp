#include "content/skins/fighter_body.h"

#include "content/skins/skin_art.h"
#include "engine/graphics/drawables/mesh_renderer.h"
#include "engine/graphics/drawables/skinned_mesh_renderer.h"
#include "engine/ragdoll/ragdoll_puppet.h"
#include "game/fighters/brain/body_markers.h"
#include "game/fighters/brain/health_bar.h"
#include "game/presentation/fighter_face.h"

namespace dustup {
namespace {

MeshPtr HalfBodyMesh() {
    static const MeshPtr mesh = BodyModel(BodyBuild::Half).ToSkinnedMesh(BodyBindPoses());
    return mesh;
}

/// The handle hangs from the belt, and springs out once there is a body to pick up.
class HandleHinge : public Component {
public:
    explicit HandleHinge(RagdollPuppet& puppet) : puppet(puppet) {}

    void OnStart() override { Owner().SetLocalTransform(SkinArt::HandleHung(slack)); }

    void Update() override {
        constexpr float kSwingTime = 0.25f;
        const float goal = puppet->State() == PuppetState::Unpinned ? 0 : 1;
        if (slack == goal) return;
        slack = MoveTowards(slack, goal, Time::Delta() / kSwingTime);
        Owner().SetLocalTransform(SkinArt::HandleHung(SmoothStep(slack)));
    }

private:
    Ref<RagdollPuppet> puppet;
    float slack = 1;
};

void AddBelt(const FighterRig& rig, const SkinArt& art) {
    // Both pieces are modelled about the pelvis.
    const Quat toPelvis = Inverse(rig.handle.LocalRotation());
    GameObject& front = rig.handle.CreateChild("belt", toPelvis * -rig.handle.LocalPosition(), toPelvis);
    front.Add<MeshRenderer>(art.BuckleMesh(), art.material).castShadows = false;
    GameObject& back = front.CreateChild("beltback");
    back.Add<MeshRenderer>(SkinArt::HandleMesh(), art.material).castShadows = false;
    back.Add<HandleHinge>(rig.puppet);
}

}  // namespace

void AddFighterBody(const FighterRig& rig, const SkinArt& art) {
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
