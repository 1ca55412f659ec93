/*
 * Turns a skin's id into a costume, and the costume into a material, models and meshes. The id
 * finds a design, the design is run once for a level of detail, and the result stays in a static
 * map, so the references handed out remain valid. Models are put together afresh on each call from
 * the costume's parts, each moved onto its bone. The mesh getters remember a skin's meshes only
 * weakly, so whoever draws a mesh keeps it alive.
 */
#include "content/skins/skin_art.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "content/skins/costumes/costumes.h"
#include "engine/base/lists.h"

namespace dustup {
namespace {

constexpr float kFightDetail = 1;
constexpr float kCloseUpDetail = 2.2f;

// A design's position in its list is part of the skin's id, so reordering a list gives existing
// ids other costumes.
const std::map<Item, std::vector<costumes::Design>>& Designs() {
    static const std::map<Item, std::vector<costumes::Design>> designs = {
        {Item::solidSkin, costumes::Solids()},    {Item::giantSkin, costumes::Giants()},
        {Item::peopleSkin, costumes::People()},   {Item::footballist, costumes::Footballers()},
        {Item::exoticPeople, costumes::Heroes()}, {Item::halloween, costumes::Halloween()},
    };
    return designs;
}

costumes::Design DesignOf(int skinId) {
    for (const auto& [kind, designs] : Designs()) {
        // An id below the kind's first gives a negative position and one past its list a position
        // too large; both go on to the next kind.
        const int position = skinId - FirstIdOf(kind);
        if (position >= 0 && position < Count(designs)) return designs[position];
    }
    throw std::out_of_range(fmt::format("no costume has the id {}", skinId));
}

Model Headless(Model body) {
    // Looks only at a vertex's first bone. A triangle goes only if all three corners belong to the
    // head, so those that straddle the neck stay. The vertices stay too, which keeps the remaining
    // indices right.
    const auto isHead = [&](uint32_t vertex) { return body.weights[vertex].bones[0] == IndexOf(Bone::Head); };
    const std::vector<uint32_t> all = std::exchange(body.indices, {});
    for (auto corner = all.begin(); corner != all.end(); corner += 3) {
        if (!std::all_of(corner, corner + 3, isHead))
            body.indices.insert(body.indices.end(), corner, corner + 3);
    }
    return body;
}

// Parts are modelled for the right side only; the left copy is mirrored in x before it is bound.
Model OnBothSides(const Model& right, Bone rightBone, Bone leftBone) {
    return right.OnBone(IndexOf(rightBone)) + right.Scaled(-1, 1, 1).OnBone(IndexOf(leftBone));
}

/// The mesh that `kept` still points at, or else a new one from `make`, which `kept` then points at.
template <class Make>
MeshPtr StillHeldOr(std::weak_ptr<const Mesh>& kept, Make make) {
    MeshPtr mesh = kept.lock();
    if (!mesh) {
        // The strong pointer must take the mesh first, as a weak one alone would let it die at
        // once.
        mesh = make();
        kept = mesh;
    }
    return mesh;
}

}  // namespace

SkinArt::SkinArt(Costume description)
    : costume(std::move(description)), material(Material::Make(Shading::Fighter)) {
    // Reads the member, since `description` has been moved from by now.
    material->paint = std::make_shared<Paint>(costume.FinishedPaint());
}

int SkinArt::CountOf(Item kind) { return Count(Designs().at(kind)); }

const SkinArt& SkinArt::Of(int skinId) {
    static std::map<int, SkinArt> made;
    auto found = made.find(skinId);
    if (found == made.end()) {
        const Detail detail(kFightDetail);
        found = made.emplace(skinId, DesignOf(skinId)()).first;
    }
    return found->second;
}

const SkinArt& SkinArt::CloseUpOf(int skinId) {
    static std::map<int, SkinArt> made;
    auto found = made.find(skinId);
    if (found == made.end()) {
        // Fetched before the finer detail is set, because this may have to build the ordinary skin
        // first.
        const MaterialPtr& material = Of(skinId).material;
        const Detail detail(kCloseUpDetail);
        found = made.emplace(skinId, DesignOf(skinId)()).first;
        found->second.material = material;
    }
    return found->second;
}

Model SkinArt::DressedBody() const {
    const Model& bare = BodyModel(costume.build);
    Model body = costume.HasOwnHead() ? Headless(bare) : bare;
    // Comes before the accessories are added, so that they keep their own finish.
    if (costume.metallic) body = body.Glossy(costume.skin);
    body += costume.chest.OnBone(IndexOf(Bone::Spine));
    body += costume.hips.OnBone(IndexOf(Bone::Pelvis));
    body += OnBothSides(costume.upperArms, Bone::RightUpperArm, Bone::LeftUpperArm);
    body += OnBothSides(costume.fists, Bone::RightFist, Bone::LeftFist);
    body += OnBothSides(costume.feet, Bone::RightFoot, Bone::LeftFoot);
    return body;
}

Model SkinArt::Headpiece() const { return costume.features.Eyeballs() + costume.head; }

Model SkinArt::Buckle() const {
    return costume.buckle.Outlined(0).At(Vec3(0, kWaistHeight, WaistDepth(costume.build)) -
                                         BindOf(Bone::Pelvis).center);
}

Model SkinArt::Handle() {
    const Vec3 root{0.33f, kWaistHeight - BindOf(Bone::Pelvis).center.y, -0.6f};
    // The pipe runs from the root at x 0.33 to the bar, across it, and back to the mirrored root
    // at x -0.33.
    const Vec3 corner = kHandleBar + kRight * root.x;
    const Vec3 across(-1, 1, 1);
    const Model loop = Pipe({root, corner, corner * across, root * across}, 0.088f).Glossy(costumes::kGold);
    return loop + Capsule(kLeft * 0.1f, kRight * 0.1f, 0.12f).At(kHandleBar).Painted(kStrapLayer);
}

Transform SkinArt::HandleHung(float slack) {
    constexpr float kHangingAngle = -66;
    const Vec3 hinge{0, kWaistHeight - BindOf(Bone::Pelvis).center.y, -0.72f};
    const Quat swing = AngleAxis(kHangingAngle * slack, kRight);
    // Turns about the hinge instead of the origin: the hinge itself maps to hinge - swing * hinge
    // + swing * hinge, which is where it was. A slack of 0.5 turns the handle by -33 degrees.
    return {hinge - swing * hinge, swing};
}

MeshPtr SkinArt::BodyMesh() const {
    return StillHeldOr(bodyMesh, [this] { return DressedBody().ToSkinnedMesh(BodyBindPoses()); });
}

MeshPtr SkinArt::HeadpieceMesh() const {
    return StillHeldOr(headpieceMesh, [this] { return Headpiece().ToMesh(); });
}

MeshPtr SkinArt::BuckleMesh() const {
    return StillHeldOr(buckleMesh, [this] { return Buckle().ToMesh(); });
}

MeshPtr SkinArt::HandleMesh() {
    // Held strongly for the whole run, since one handle serves every skin.
    static const MeshPtr mesh = Handle().ToMesh();
    return mesh;
}

}  // namespace dustup
