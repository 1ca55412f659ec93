/*
 * Models the bodies that skins are painted on. A build picks a set of girths, MakeBody sculpts the
 * head, trunk, arms and legs from eggs and limbs with one side mirrored, and the result gets its
 * paint layers and a belt strap. BodyModel keeps one finished model per build. As the bodies are
 * modelled with drooping arms, BodyBindPoses has to turn the arms level again, so its angle and
 * AlongArm's must stay the same.
 */
#include "content/skins/body_build.h"

#include <map>

#include "engine/base/transform.h"
#include "engine/graphics/modelling/paint.h"
#include "engine/graphics/modelling/sculpture.h"
#include "engine/graphics/modelling/shapes.h"

namespace dustup {
namespace {

constexpr int kBodyTriangles = 2300;
constexpr int kHalfBodyTriangles = 1700;
constexpr float kHalfBodyFloor = 1.2f;
constexpr Vec3 kBellyCenter{0, 1.59f, 0.04f};
constexpr Vec3 kBellyRadii{0.8f, 0.66f, 0.71f};
constexpr float kHeadGloss = 0.35f;

/// Relative to the regular body.
struct Girths {
    float chest = 1;
    float belly = 1;
    float arm = 1;
    float fist = 1;
    float leg = 1;
};

// A girth that is not named stays 1. Regular and Half both take the defaults, so half a body
// matches the regular one above the belt.
Girths GirthsOf(BodyBuild build) {
    switch (build) {
        case BodyBuild::Stout: return {.chest = 1.12f, .belly = 1.17f, .arm = 1.1f, .leg = 1.06f};
        case BodyBuild::Brute:
            return {.chest = 1.36f, .belly = 1.08f, .arm = 1.38f, .fist = 1.22f, .leg = 1.08f};
        case BodyBuild::Female:
            return {.chest = 0.9f, .belly = 0.87f, .arm = 0.86f, .fist = 0.9f, .leg = 0.9f};
        default: return {};
    }
}

void SculptHead(Sculpture& body) {
    const int head = IndexOf(Bone::Head);
    body.Egg(kHeadCenter, {0.81f, 0.76f, 0.71f}).OnBone(head);
    body.Egg(kHeadCenter + Vec3(0, -0.15f, 0.01f), {0.82f, 0.53f, 0.67f}).OnBone(head);
}

// Girth widens the eggs across and in depth but leaves their heights alone, so belts and collars
// sit at the same height on every build.
void SculptTrunk(Sculpture& body, const Girths& girths) {
    body.Egg({0, 2.1f, 0}, Vec3(0.625f * girths.chest, 0.52f, 0.55f * girths.chest))
        .Blend(0.08f)
        .OnBone(IndexOf(Bone::Spine));
    body.Egg(kBellyCenter, kBellyRadii * Vec3(girths.belly, 1, girths.belly))
        .Blend(0.2f)
        .OnBone(IndexOf(Bone::Pelvis));
}

void SculptLegs(Sculpture& body, const Girths& girths) {
    const Vec3 hip = BindOf(Bone::RightThigh).joint;
    const Vec3 knee = BindOf(Bone::RightCalf).joint;
    const Vec3 ankle = BindOf(Bone::RightFoot).joint;
    const float leg = girths.leg;
    body.Limb(hip, knee, 0.33f * leg, 0.29f * leg)
        .OnBone(IndexOf(Bone::RightThigh), IndexOf(Bone::LeftThigh));
    body.Limb(knee, ankle, 0.29f * leg, 0.25f * leg)
        .Blend(0)
        .OnBone(IndexOf(Bone::RightCalf), IndexOf(Bone::LeftCalf));
    body.Egg({0.41f, 0.16f, 0.15f}, Vec3(0.32f, 0.26f, 0.46f) * leg)
        .Blend(0.11f)
        .OnBone(IndexOf(Bone::RightFoot), IndexOf(Bone::LeftFoot));
}

void SculptArms(Sculpture& body, const Girths& girths) {
    const float arm = girths.arm;
    body.Limb(AlongArm(0), AlongArm(0.58f), 0.27f * arm, 0.235f * arm)
        .Blend(0.12f)
        .OnBone(IndexOf(Bone::RightUpperArm), IndexOf(Bone::LeftUpperArm));
    body.Limb(AlongArm(0.58f), AlongArm(1.12f), 0.235f * arm, 0.215f * arm)
        .Blend(0)
        .OnBone(IndexOf(Bone::RightForearm), IndexOf(Bone::LeftForearm));

    const float fist = girths.fist;
    // A bigger fist moves outwards so that it still begins near the wrist: 1.12 + 0.27 = 1.39 for
    // a regular one, about 1.45 for a Brute's at 1.22.
    const Vec3 palm = AlongArm(1.12f + 0.27f * fist);
    const auto at = [&](Vec3 offset) { return palm + AngleAxis(-kArmDroop, kForward) * offset * fist; };
    const int right = IndexOf(Bone::RightFist);
    const int left = IndexOf(Bone::LeftFist);
    body.Egg(palm, Vec3(0.35f, 0.38f, 0.4f) * fist).Blend(0.06f).OnBone(right, left);
    body.Limb(at({0.1f, -0.06f, -0.13f}), at({0.1f, -0.06f, 0.13f}), 0.3f * fist, 0.3f * fist)
        .Blend(0.11f)
        .OnBone(right, left);
    body.Limb(at({-0.11f, -0.07f, 0.31f}), at({0.04f, -0.2f, 0.43f}), 0.18f * fist, 0.155f * fist)
        .Blend(0.05f)
        .OnBone(right, left);
}

/// Clothes give way to the face where the head takes over the skin.
Model ReadyForPaint(const Model& bare) {
    Model body = bare.Painted(kClothesLayer);
    for (size_t i = 0; i < body.vertices.size(); ++i) {
        const BoneWeights& weights = body.weights[i];
        // Adds up the weights of those slots that name the head. A vertex with 0.25 on the head
        // and the rest on the spine lies a quarter of the way from the clothes to the face, which
        // makes a gradual change at the neck.
        const float head =
            glm::dot(weights.weights, Vec4(glm::equal(weights.bones, glm::u8vec4(IndexOf(Bone::Head)))));
        Paint::SetLayer(body.vertices[i], Lerp(kClothesLayer, kFaceLayer, head));
        body.vertices[i].gloss =
            PackFraction(body.vertices[i].position.y > kHeadCenter.y - 0.2f ? kHeadGloss : 0);
    }
    return body;
}

Model Strap(BodyBuild build) {
    // The belly's proportions are kept: for a regular body the depth is 0.82 - 0.04 = 0.78 and the
    // width 0.78 * 0.8 / 0.71, about 0.88.
    const float depth = WaistDepth(build) - kBellyCenter.z;
    const float width = depth * kBellyRadii.x / kBellyRadii.z;
    return Lathe({{0.82f, -0.16f}, {1, -0.16f}, {1, 0.16f}, {0.82f, 0.16f}}, 0.05f, 20)
        .Scaled(width, 1, depth)
        .At(0, kWaistHeight, kBellyCenter.z)
        .Painted(kStrapLayer)
        .OnBone(IndexOf(Bone::Pelvis));
}

/// What the acid leaves below the belt: a cartoon ham bone.
Model Stump() {
    const Model bone = Capsule({0, 0, 0}, {0, -0.4f, 0}, 0.13f) + Ball(0.17f).At(0.12f, -0.48f, 0).Mirrored();
    const Model ham = Cylinder(0.64f, 0.1f).Scaled(1, 1, 0.88f).Matte(0xFF8FA8);
    return (ham + bone.Matte(0xFFFBF2)).At(0, kHalfBodyFloor, kBellyCenter.z).OnBone(IndexOf(Bone::Pelvis));
}

Model MakeBody(BodyBuild build) {
    const Girths girths = GirthsOf(build);
    const bool isHalf = build == BodyBuild::Half;
    Sculpture body;
    body.mirrored = true;
    body.floor = isHalf ? kHalfBodyFloor : 0;
    SculptHead(body);
    SculptTrunk(body, girths);
    SculptArms(body, girths);
    if (!isHalf) SculptLegs(body, girths);

    // The strap and the stump are added after ReadyForPaint, which would otherwise put them on the
    // clothes layer too.
    const Model model =
        ReadyForPaint(body.ToModel(isHalf ? kHalfBodyTriangles : kBodyTriangles)) + Strap(build);
    return isHalf ? model + Stump() : model;
}

}  // namespace

Vec3 AlongArm(float distance) {
    return BindOf(Bone::RightUpperArm).joint + Vec3(Polar(-kArmDroop, distance), 0);
}

float WaistDepth(BodyBuild build) { return kBellyCenter.z + kBellyRadii.z * GirthsOf(build).belly + 0.07f; }

const Model& BodyModel(BodyBuild build) {
    // A std::map leaves its elements in place when others are added, so references handed out
    // earlier stay valid. An empty model means that the build was not made yet.
    static std::map<BodyBuild, Model> bodies;
    Model& body = bodies[build];
    if (body.IsEmpty()) body = MakeBody(build);
    return body;
}

std::vector<Mat4> BodyBindPoses() {
    const Vec3 rightShoulder = BindOf(Bone::RightUpperArm).joint;
    std::vector<Mat4> poses;
    for (const BoneBind& bone : kFighterBones) {
        const bool isArm = std::abs(bone.joint.x) >= rightShoulder.x;
        const Vec3 shoulder(std::copysign(rightShoulder.x, bone.joint.x), rightShoulder.y, 0);
        const Quat raise = AngleAxis(isArm ? std::copysign(kArmDroop, bone.joint.x) : 0, kForward);
        // Turns about the shoulder, then moves the bone's centre to the origin: p becomes raise *
        // (p - shoulder) + shoulder - center. The left arm turns the opposite way. For the other
        // bones the turn is zero and only the shift by the centre remains.
        poses.push_back(Transform{shoulder - raise * shoulder - bone.center, raise}.Matrix());
    }
    return poses;
}

}  // namespace dustup
