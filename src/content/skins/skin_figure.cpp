/*
 * Shows skins as still figures, with the pose baked into the vertices instead of a live skeleton.
 * A stance is struck on a pose, the pose places the bones, and the skin's models are moved by
 * those bones and turned into meshes. Figures with the same skin and stance share these meshes for
 * as long as something holds them. The portrait reuses such a figure and fits a camera to what the
 * skin wears on its head.
 */
#include "content/skins/skin_figure.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "content/fighters/motion/poser.h"
#include "content/skins/skin_art.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/scene/scene.h"

namespace dustup {
namespace {

constexpr int kPortraitSize = 256;

// Works on a fresh pose, so what a stance leaves out, such as the hips in `Cheer`, stays at rest.
void Strike(Poser& poser, Stance stance) {
    switch (stance) {
        case Stance::Easy:
            poser.Hips({0, -0.03f, 0}, {0, 0, 2}).Chest({0, 0, -3}).Head({-3, 0, -4});
            poser.PlaceFist(kLeftSide, {-1.5f, 1.35f, 0.4f}).PlaceFist(kRightSide, {1.5f, 1.35f, 0.4f});
            break;
        case Stance::Guard:
            poser.Hips({0, -0.1f, 0}, {3, 0, 0}).Chest({2, 0, 0}).Head({-7, 0, 3});
            poser.PlaceFist(kLeftSide, {-1.25f, 2.1f, 0.8f}).PlaceFist(kRightSide, {1.25f, 1.85f, 0.8f});
            break;
        case Stance::Wave:
            poser.Hips({0, -0.03f, 0}, {0, 0, -2}).Chest({0, 0, -3}).Head({-3, 0, -5});
            poser.PlaceFist(kLeftSide, {-1.55f, 2.85f, 0.5f}).PlaceFist(kRightSide, {1.4f, 1.35f, 0.4f});
            break;
        case Stance::Flex:
            poser.Hips({0, -0.1f, 0}, {0, 0, 0}).Head({-2, 0, 0});
            poser.PlaceFist(kLeftSide, {-1.45f, 2.4f, 0.8f}).PlaceFist(kRightSide, {1.42f, 1.6f, 0.85f});
            break;
        case Stance::Cheer:
            poser.Chest({-5, 0, 0}).Head({-6, 0, 0});
            poser.PlaceFist(kLeftSide, {-1.6f, 3.2f, 0.4f}).PlaceFist(kRightSide, {1.6f, 3.2f, 0.4f});
            break;
        case Stance::Sprawl:
            poser.Hips({0, -0.03f, 0}, {0, 0, 0}).Head({-6, 0, 10});
            poser.PlaceFist(kLeftSide, {-1.4f, 2.9f, 0.3f}).PlaceFist(kRightSide, {1.4f, 1.6f, 0.3f});
            break;
    }
    // Given for one side and mirrored for the other. `Sprawl` spreads the feet to 0.9 from the
    // middle instead of 0.52.
    const Vec3 foot = stance == Stance::Sprawl ? Vec3(0.9f, 0.3f, 0) : Vec3(0.52f, 0.26f, 0);
    for (const BodySide& side : kBothSides) poser.PlaceFoot(side, side.Mirror(foot));
}

// Brutes flex and the others take turns by id, so that neighbours in a grid differ: id 7 leaves 1
// when divided by 3, which is `Easy`.
Stance UsualStance(int skinId) {
    constexpr Stance kTurns[] = {Stance::Guard, Stance::Easy, Stance::Wave};
    return SkinArt::Of(skinId).costume.build == BodyBuild::Brute ? Stance::Flex
                                                                 : kTurns[skinId % std::size(kTurns)];
}

Skeleton::Placement PlaceBones(Stance stance) {
    Pose pose;
    Poser poser(pose);
    Strike(poser, stance);
    return FighterSkeleton().Place(pose);
}

// The floppy piece is modelled around its pivot, so it has to be moved there to join the rest in
// the head's space. Here it is rigid.
Model HatAndEyes(const SkinArt& art) {
    return art.Headpiece() + art.costume.floppy.At(art.costume.floppyPivot);
}

Model Posed(const SkinArt& art, const Skeleton::Placement& bones) {
    std::vector<Mat4> skinning = BodyBindPoses();
    // The order matters: the bind pose first takes a vertex from the body's space into the bone's,
    // and then the placed bone takes it into the figure's. The headpiece and belt are already in a
    // bone's space and need only the second step.
    for (int bone = 0; bone < kBoneCount; ++bone) skinning[bone] = bones[bone].Matrix() * skinning[bone];

    // The handle is swung down before the pelvis moves it, as its hinge is given in the pelvis's
    // space.
    const Model belt = art.Buckle() + SkinArt::Handle().Transformed(SkinArt::HandleHung(1).Matrix());
    return art.DressedBody().Posed(skinning) +
           HatAndEyes(art).Transformed(bones[IndexOf(Bone::Head)].Matrix()) +
           belt.Transformed(bones[IndexOf(Bone::Pelvis)].Matrix());
}

/// The body's, and then one for each fine piece. They are made again unless all are still shown somewhere, so
/// that a figure costs nothing once its screen is gone.
std::vector<MeshPtr> FigureMeshes(int skinId, Stance stance) {
    static std::map<std::pair<int, Stance>, std::vector<std::weak_ptr<const Mesh>>> shown;
    std::vector<std::weak_ptr<const Mesh>>& kept = shown[{skinId, stance}];
    std::vector<MeshPtr> meshes;
    meshes.reserve(kept.size());
    // Locking gives strong pointers, so a mesh that passes the test below can't vanish before it
    // is returned.
    for (const std::weak_ptr<const Mesh>& mesh : kept) meshes.push_back(mesh.lock());
    // The test for empty is needed because `all_of` is true of an empty list, and a figure's first
    // call would otherwise return no meshes.
    if (!meshes.empty() &&
        std::all_of(meshes.begin(), meshes.end(), [](const MeshPtr& mesh) { return mesh; }))
        return meshes;

    const SkinArt& art = SkinArt::Of(skinId);
    const Skeleton::Placement bones = PlaceBones(stance);
    // The body comes first and the fine pieces follow in the costume's order; AddSkinFigure hands
    // the meshes out by that order.
    meshes = {Posed(art, bones).ToMesh()};
    for (const Costume::FinePiece& fine : art.costume.finePieces)
        meshes.push_back(fine.model.Transformed(bones[IndexOf(fine.bone)].Matrix()).ToMesh());
    kept.assign(meshes.begin(), meshes.end());
    return meshes;
}

Bounds MeasureHead(const SkinArt& art) {
    Model head = HatAndEyes(art);
    for (const Costume::FinePiece& fine : art.costume.finePieces) {
        // Pieces on other bones are in those bones' spaces and can't be measured together with the
        // head.
        if (fine.bone == Bone::Head) head += fine.model;
    }
    return head.Measure();
}

}  // namespace

MeshRenderer& AddSkinFigure(GameObject& parent, int skinId, std::optional<Stance> stance, Mood mood) {
    const SkinArt& art = SkinArt::Of(skinId);
    const std::vector<MeshPtr> meshes = FigureMeshes(skinId, stance.value_or(UsualStance(skinId)));
    auto mesh = meshes.begin();
    const auto showNextMesh = [&](GameObject& object) -> MeshRenderer& {
        // Takes the next mesh at each call, so there must be exactly one call for the body and one
        // for each fine piece.
        auto& renderer = object.Add<MeshRenderer>(*mesh++, art.material);
        renderer.receiveShadows = false;
        renderer.paintFrame = static_cast<int>(mood);
        return renderer;
    };

    MeshRenderer& figure = showNextMesh(parent.CreateChild("Figure", kZero, Euler(0, 180, 0)));
    // These children need no offset, as their vertices are already posed in the figure's space.
    // They move and go with the figure.
    for (const Costume::FinePiece& fine : art.costume.finePieces)
        showNextMesh(figure.Owner().CreateChild(std::string(fine.name)));
    return figure;
}

OwnFigure& AddOwnSkinFigure(GameObject& parent, std::optional<Stance> stance, Mood mood) {
    auto& own = parent.Add<OwnFigure>();
    own.wear = [&parent, stance, mood](int skinId) {
        // Clears out every child, whoever added it, so `parent` should hold nothing but the
        // figure.
        for (GameObject* worn : parent.Children()) worn->Destroy();
        AddSkinFigure(parent, skinId, stance, mood);
    };
    return own;
}

void ComposePortrait(Scene& scene, int skinId) {
    constexpr float kChest = 2.15f;
    constexpr float kMargin = 0.1f;
    constexpr float kMinSize = 2.3f;
    constexpr float kMaxSize = 3;
    const Bounds head = MeasureHead(SkinArt::Of(skinId));
    const float height = kHeadCenter.y + head.max.y - kChest;
    // The frame runs upwards from the chest. A head that reaches 2.6 above it and is 2 wide gives
    // a size of 2.7, so the camera sits at 2.15 + 1.35 = 3.5 and sees from 2.15 to 4.85. Beyond
    // 2.9 the upper limit holds and the rest is cut off.
    const float size = std::clamp(std::max(height, head.Size().x) + kMargin, kMinSize, kMaxSize);

    AddSkinFigure(scene.Create("Sitter", kZero, Euler(0, 10, 0)), skinId, Stance::Easy);
    Camera& camera = scene.Create("Camera", {0, kChest + size / 2, -10}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = size / 2;
    camera.outlineScale = 3;
}

SpritePtr SkinPortrait(int skinId) {
    static std::map<int, SpritePtr> made;
    SpritePtr& portrait = made[skinId];
    if (!portrait) {
        // The id is captured by value, because the scene may be filled after this call has
        // returned. The map holds the sprite strongly, so a portrait is made once a run.
        portrait = Sprite::Photo(fmt::format("Portrait {}", skinId), glm::ivec2(kPortraitSize),
                                 [skinId](Scene& scene) { ComposePortrait(scene, skinId); });
    }
    return portrait;
}

}  // namespace dustup
