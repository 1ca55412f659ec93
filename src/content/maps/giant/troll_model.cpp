/*
 * Shapes the giant and its club from simple solids and ties each to the bones that move it. The
 * parts are placed in the skeleton's rest pose, measured from between the soles, so they fit
 * together with no further shift. SkinnedMesh adds them up with one bind pose a bone, on its first
 * call, and returns the same mesh from then on.
 */
#include "content/maps/giant/troll_model.h"

#include "content/maps/giant/troll_skeleton.h"
#include "content/maps/kit/map_palette.h"
#include "engine/base/transform.h"
#include "engine/graphics/modelling/sculpture.h"
#include "engine/graphics/modelling/shapes.h"

namespace dustup::troll {
namespace {

using namespace map_palette;

// For the sculpted body alone; the head, jaw, clothes and club bring their own.
constexpr int kBodyTriangles = 2400;

constexpr Color kHide = Hex(0x8F86EC);
constexpr Color kBelly = Hex(0xC4BCFA);
constexpr Color kHair = Hex(0xFF7A3C);
constexpr Color kFleece = Hex(0xFFB84A);
constexpr Color kLeather = Hex(0x8A4E3C);
constexpr Color kInk = Hex(0x2B1740);

Vec3 JointOf(Bone bone) { return kBones[bone].joint; }

Model Body() {
    Sculpture body;
    // The limbs are described for the right side only, and the second bone given to OnBone carries
    // the mirrored copy.
    body.mirrored = true;
    body.floor = 0;
    body.Egg({0, 3.1f, 0}, {1.9f, 1.1f, 1.6f}).OnBone(kHips);
    body.Egg({0, 4.2f, 0.35f}, {2.2f, 1.7f, 2}).Blend(0.4f).OnBone(kChest);
    body.Egg({0, 5.7f, -0.1f}, {2.2f, 1.35f, 1.55f}).Blend(0.5f).OnBone(kChest);

    body.Limb(JointOf(kRightArm), JointOf(kRightForearm), 1.05f, 0.66f)
        .Blend(0.3f)
        .OnBone(kRightArm, kLeftArm);
    body.Limb(JointOf(kRightForearm), JointOf(kRightHand), 0.66f, 0.8f).OnBone(kRightForearm, kLeftForearm);
    body.Egg(kGrip, {0.95f, 0.9f, 1}).OnBone(kRightHand, kLeftHand);

    body.Limb(JointOf(kRightThigh), JointOf(kRightShin), 0.95f, 0.72f).OnBone(kRightThigh, kLeftThigh);
    // There is no joint for the ankle, so this end is written out, and the foot below moves with
    // the shin.
    body.Limb(JointOf(kRightShin), {1.25f, 0.5f, 0}, 0.72f, 0.72f).OnBone(kRightShin, kLeftShin);
    body.Egg({1.3f, 0.3f, 0.5f}, {0.85f, 0.6f, 1.25f}).Blend(0.25f).OnBone(kRightShin, kLeftShin);
    return body.ToModel(kBodyTriangles).Matte(kHide);
}

Model Head() {
    // Built around the head's own middle and moved up to its place in the last line.
    Model head = Ball({1.7f, 1.6f, 1.55f}, 18).Matte(kHide);
    head += Ball({0.75f, 0.42f, 0.22f}, 8).Matte(kHide).Turned(0, 0, 25).At(1.95f, 0.2f, 0).Mirrored();
    head += Ball({0.5f, 0.32f, 0.36f}, 8).Matte(0xF28CB8).At(0, -0.42f, 1.55f);
    head += Tube({{0, 1.3f, 0.2f}, {0, 2.1f, 0.3f}, {0, 2.7f, -0.2f}}, 0.45f, 0.08f).Matte(kCream);
    head += Cone(0.45f, 1, 0, 6).Matte(kHair).At(0, 1.3f, 0).Fanned(4, -100, -25, kRight);

    // One huge eye, which looks up a little, as that is where the camera is.
    Model eye = Ball({0.92f, 0.82f, 0.5f}, 16).Glossy(kCream);
    // Each disc stands a little further out than the one beneath, or it would be hidden: the
    // fronts are at 0.54, 0.59 and 0.64, and the white's at 0.5.
    eye += Ball({0.46f, 0.46f, 0.14f}, 12).Decal(0xFF9A1E).At(0, -0.04f, 0.4f);
    eye += Ball({0.26f, 0.26f, 0.1f}, 10).Decal(kInk).At(0, -0.04f, 0.49f);
    eye += Ball(0.08f, 6).Decal(kWhite).At(0.14f, 0.1f, 0.56f);
    eye += Capsule({0, 0.56f, 0.4f}, {1.05f, 0.95f, 0}, 0.22f, 0.28f).Matte(kHair).Mirrored();
    // Turning after the shift swings the eye up over the curve of the head; turning first would
    // tilt it on the spot.
    head += eye.At(0, 0.05f, 1.2f).Turned(-17);

    // Tied to the head and not to the jaw, so it stays in place and shows when the mouth opens.
    const Model throat = Ball({1.2f, 0.6f, 0.9f}, 10).Decal(0x8A1E4A).At(0, -1, 0.62f);
    return (head + throat).At(0, 8, 0.5f).OnBone(kHead);
}

Model Jaw() {
    Model jaw = Ball({1.65f, 0.62f, 1.4f}, 14).Matte(kHide);
    jaw += Ball({1.15f, 0.3f, 0.95f}, 10).Decal(0xF0507A).At(0, 0.36f, 0.1f);
    jaw += Cone(0.27f, 1, 0.05f, 8).Matte(kCream).Turned(10, 0, -10).At(0.95f, 0.2f, 0.95f).Mirrored();
    // The jaw's joint is 0.45 higher and 0.65 further back than this, so a positive pitch drops
    // the chin.
    return jaw.At(0, 6.75f, 0.95f).OnBone(kJaw);
}

Model Clothes() {
    Model kilt =
        Cone(2.45f, 1.3f, 2.15f, 14).Matte(kFleece).Patterned(Pattern::Dots, kLeather, 0.9f).At(0, 1.95f, 0);
    kilt += Torus(2.15f, 0.22f).Matte(kLeather).At(0, 3.2f, 0);
    kilt += Cylinder(0.5f, 0.3f, 0.08f, 8).Glossy(kCream).Turned(90).At(0, 3.1f, 2.35f);

    const Model paunch = Ball({1.5f, 1.2f, 0.75f}, 14).Decal(kBelly).At(0, 4.35f, 1.68f);
    const Model cuff = Cylinder(0.88f, 0.6f, 0.1f, 10).Matte(kLeather).Turned(0, 0, 90);
    // The cuffs are placed one by one, as each needs its own forearm's bone. At 4.8 they sit
    // between the elbow at 3.8 and the hand at 5.3.
    return kilt.At(0, 0, 0.1f).OnBone(kHips) + paunch.OnBone(kChest) +
           cuff.At(4.8f, 6, 0).OnBone(kRightForearm) + cuff.At(-4.8f, 6, 0).OnBone(kLeftForearm);
}

Model Club() {
    // Pairs of radius and height, with the grip at height 0: the butt ends 1.4 behind the fist and
    // the tip 4.6 ahead. The profile stands along y until the last line lays it along +z.
    const Contour profile = Spline(
        {{0, -1.4f}, {0.4f, -1.1f}, {0.4f, 0.8f}, {0.85f, 2.6f}, {1.05f, 3.7f}, {0, kClubLength + 0.2f}});
    const Model studs = Cone(0.3f, 0.7f, 0, 6).Glossy(kGold).Turned(90).At(0, 0, 0.85f).Around(5);
    // The second ring is turned by 36 degrees, half of the 360 / 5 = 72 between studs, so its
    // studs fall in the gaps of the first.
    const Model club = Lathe(profile, 0, 10).Matte(0xB87444).Banded(kCoral, 1.8f, 2.2f) +
                       studs.At(0, 3.7f, 0) + studs.Scaled(0.88f).Turned(0, 36).At(0, 2.8f, 0);
    return club.Turned(90).At(kGrip).OnBone(kRightHand);
}

}  // namespace

const MeshPtr& SkinnedMesh() {
    static const MeshPtr mesh = [] {
        std::vector<Mat4> bindPoses;
        bindPoses.reserve(std::size(kBones));
        // No bone is turned at rest, so undoing its rest transform is just a shift by minus its
        // joint. The order must match kBones, as OnBone refers to bones by that index.
        for (const BoneRest& bone : kBones) bindPoses.push_back(Transform{-bone.joint}.Matrix());
        return (Body() + Head() + Jaw() + Clothes() + Club()).ToSkinnedMesh(std::move(bindPoses));
    }();
    return mesh;
}

}  // namespace dustup::troll
