/*
 * Records what a skin looks like as layers of paint and added models. The constructor covers body
 * and face in the skin's colour, the garment and feature methods paint or add on top of that, and
 * FinishedPaint gathers the layers into one paint. The order of calls matters: later shapes lie
 * over earlier ones, and ReplaceHead starts the face anew.
 */
#include "content/skins/costume.h"

#include "content/skins/costumes/accessories.h"

namespace dustup {
namespace {

using namespace costumes;

/// Wide enough for the stoutest trunk, and short of the fists.
constexpr float kTrunkReach = 1.1f;

}  // namespace

Costume::Costume(Pigment skin, BodyBuild build) : skin(skin), build(build), buckle(SquareBuckle(kGold)) {
    features.lid = skin;
    features.lashes = build == BodyBuild::Female;
    clothes.Fill(skin);
    face.Fill(skin);
}

// A square of 4 laid along the arm so that its outer edge is the end of the sleeve: for 1.08 the
// centre is at 1.08 - 2 = -0.92, on the trunk's side of the shoulder. `Above` counts from that
// centre, so its y is taken off to cut the shirt at 1.38, just under the belt line.
void Costume::Shirt(Pigment color, float sleeves) {
    constexpr float kSize = 4;
    const Vec2 center = AlongArm(sleeves - kSize / 2);
    clothes.Patch(color, center, Vec2(kSize))
        .Tilted(-kArmDroop)
        .Above(kWaistHeight - 0.12f - center.y)
        .Mirrored()
        .Inked();
}

void Costume::Vest(Pigment color) { clothes.Wedge(color, {0, 3.05f}, {2.1f, 3.3f}).Inked(); }

void Costume::Trousers(Pigment color, float hem) {
    clothes.Band(color, hem - 0.1f, kWaistHeight, kTrunkReach).Inked();
}

void Costume::Dungarees(Pigment color) {
    Trousers(color);
    clothes.Patch(color, {0.33f, 2.2f}, {0.17f, 1.3f}).Mirrored().Inked();
    clothes.Patch(color, {0, 1.8f}, {0.92f, 0.7f}, 0.08f).Inked();
    clothes.Dot(kGold, {0.33f, 2.04f}, 0.06f).Mirrored().Front().Inked(0.02f);
}

void Costume::Boots(Pigment color, float top) { clothes.Band(color, -1, top).Inked(); }

void Costume::Gloves(Pigment color) {
    // Starts at 1.76 - 0.7 = 1.06 along the arm, just inside a long sleeve's 1.08, so no skin
    // shows between the two.
    clothes.Patch(color, AlongArm(1.76f), {1.4f, 1.2f}).Tilted(-kArmDroop).Mirrored().Inked();
}

void Costume::Cuffs(Pigment color, float from, float to) {
    clothes.Patch(color, AlongArm((from + to) / 2), {to - from, 0.78f}).Tilted(-kArmDroop).Mirrored().Inked();
}

void Costume::Collar(Pigment color) {
    clothes.Wedge(color, {0, 2.42f}, {0.74f, 0.6f}).Tilted(180).Front().Inked();
}

void Costume::Buttons(Pigment color, float x) {
    for (const float y : {1.82f, 2.06f}) clothes.Dot(color, {x, y}, 0.06f).Mirrored().Front().Inked(0.02f);
}

void Costume::Belly(Pigment color) {
    clothes.Oval(color, {0, 1.8f}, {0.54f, 0.52f}).Above(-0.3f).Front().Inked();
}

void Costume::Human(float nose) {
    const Pigment flush = skin.Towards(0xFF5C6A, 0.32f);
    head += Ball({0.12f, 0.17f, 0.1f}, 8).Matte(skin).At(0.85f, -0.08f, 0).Mirrored();
    head += Ball(Vec3(0.11f, 0.085f, 0.1f) * nose, 10)
                .Matte(flush)
                .Outlined(nose > 1 ? 0.5f : 0)
                .At(0, -0.17f, 0.75f);
    Cheeks(flush);
}

void Costume::Cheeks(Pigment color) { face.Oval(color, {0.57f, -0.25f}, {0.12f, 0.075f}).Mirrored().Front(); }

void Costume::Hair(Pigment color) {
    face.Oval(color, {-0.55f, 0.42f}, {0.9f, 0.88f}).Tilted(35).FromSide().Inked();
}

void Costume::Muzzle(const Model& model, float mouthHeight) {
    head += model.Painted(kMuzzleLayer);
    features.mouthHeight = mouthHeight;
    hasMuzzle = true;
}

void Costume::ReplaceHead(const Model& model, Pigment color) {
    head += model.Painted(kFaceLayer, kHeadCenter);
    // Throws away whatever was painted on the face before, so call this ahead of Cheeks and Hair.
    face = {};
    face.Fill(color);
    features.lid = color;
    hasOwnHead = true;
}

Paint Costume::FinishedPaint() const {
    Paint paint;
    paint.Layer(kClothesLayer) = clothes;
    paint.Layer(kFaceLayer) = face;
    paint.Layer(kFaceLayer).origin = kHeadCenter;
    paint.Layer(kHatLayer) = hatPaint;
    paint.Layer(kCapeLayer) = capePaint;
    paint.Layer(kStrapLayer).Fill(strap);

    // The lines between the fingers start further out on a Brute, whose fist is larger and sits
    // further from the shoulder.
    const float knuckles = AlongArm(build == BodyBuild::Brute ? 1.62f : 1.52f).x;
    for (const float z : {0.11f, -0.12f})
        paint.Layer(kClothesLayer).Line(kInk, {knuckles, z}, {knuckles + 1, z}, 0.03f).Mirrored().FromAbove();

    features.PaintEyes(paint.Layer(features.eyes == Features::Eyes::Bulging ? kEyeLayer : kFaceLayer));
    features.PaintMouth(paint.Layer(hasMuzzle ? kMuzzleLayer : kFaceLayer));
    return paint;
}

}  // namespace dustup
