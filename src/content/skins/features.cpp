#include "content/skins/features.h"

#include "content/skins/body_build.h"
#include "content/skins/costumes/colors.h"
#include "engine/graphics/modelling/shapes.h"
#include "game/presentation/mood.h"

namespace dustup {
namespace {

using costumes::kInk;
using costumes::kIvory;
using enum Mood;

constexpr Vec3 kEyeRadii{0.245f, 0.28f, 0.17f};
constexpr float kThirdEyeSize = 0.8f;
constexpr uint32_t kThroat = 0x6B1238;
constexpr uint32_t kTongue = 0xFF7C96;

template <class... Moods>
constexpr uint32_t When(Moods... moods) {
    return ((1u << static_cast<int>(moods)) | ...);
}

Model Eyeball(Vec3 at, float size) {
    const int sides = size > 1.1f ? 22 : 18;
    const Model white = Lathe({{1.02f, 0}, {0.82f, 0.62f}, {0, 1}}, 0, sides).Glowing(0xFFFFFF, 0.6f);
    const Model rim =
        Lathe({{0.7f, -1.1f}, {1.09f, -0.25f}, {1.09f, 0}, {0.97f, 0.14f}}, 0, sides).Glowing(kInk);
    const auto placed = [&](const Model& part) {
        return part.Turned(90).Scaled(kEyeRadii * size).Turned(-at.y * 55, at.x * 75).At(at);
    };
    return placed(white).Outlined(0.6f).Painted(kEyeLayer) + placed(rim).Outlined(0);
}

/// Paints an eye and its mirror image. Every mood is kept within the white.
void PaintEye(PaintLayer& layer, const Features& face, Vec2 at, float size) {
    const Vec2 radii = Vec2(kEyeRadii) * size;
    const bool isFlat = face.eyes != Features::Eyes::Bulging;
    if (face.eyes == Features::Eyes::Carved) {
        layer.Wedge(face.white, at + Vec2(0, 0.05f), radii * Vec2(2.2f, 1.7f)).Mirrored().Front().Inked();
    } else {
        layer.Oval(face.white, at, radii * (isFlat ? 1 : 1.08f)).Mirrored().Front().Inked(isFlat ? 0.04f : 0);
    }
    const auto add = [](Stencil& stencil, uint32_t moods) { stencil.Mirrored().Within().InFrames(moods); };

    const uint32_t looking = When(Calm, Angry, Groggy);
    const Vec2 pupilAt = at - Vec2(at.x * 0.13f, 0.02f);
    const Vec2 pupil = Vec2(radii.x, radii.x * 1.18f) * (isFlat ? 0.42f : 0.56f);
    if (face.iris) add(layer.Oval(*face.iris, pupilAt, pupil * 1.15f).Inked(0.02f), looking);
    add(layer.Oval(face.pupil, pupilAt, face.iris ? pupil * 0.68f : pupil), looking);
    add(layer.Oval(face.pupil, pupilAt, pupil * 0.45f), When(Shocked));
    for (const float side : {-1, 1}) {
        const Vec2 glint = Vec2(pupilAt.x * side, pupilAt.y) + pupil * 0.33f;
        layer.Dot(0xFFFFFF, glint, pupil.x * 0.31f).Within().InFrames(looking);
    }
    for (const float tilt : {45, -45})
        add(layer.Patch(face.pupil, at, {radii.x * 1.5f, 0.085f}, 0.04f).Tilted(tilt), When(Dazed));

    const auto lid = [&](float height, float tilt, float ink, uint32_t moods) {
        add(layer.Patch(face.lid, at + Vec2(0, radii.y * height + 0.5f), {2, 1}).Tilted(tilt).Inked(ink),
            moods);
    };
    const auto calmIf = [&](Features::Gaze gaze) { return face.gaze == gaze ? When(Calm) : 0; };
    lid(0.42f, 22, 0.065f, When(Angry));
    lid(0.6f, 14, 0.05f, calmIf(Features::Gaze::Stern));
    lid(0.4f, -6, 0.045f, When(Groggy) | calmIf(Features::Gaze::Sleepy));
    add(layer.Fill(face.lid), When(Blinking));
    add(layer.Oval(kInk, at + Vec2(0, radii.y * 0.45f), radii * Vec2(1.2f, 0.75f)).Stroked(0.05f).Below(0),
        When(Blinking));
}

/// Draws mouths about the middle of one, in units of its size.
class MouthPainter {
public:
    MouthPainter(PaintLayer& layer, const Features& face)
        : layer(layer), center(0, face.mouthHeight), size(face.mouthSize) {}

    void Draw(Features::Mouth mouth, uint32_t when) {
        using enum Features::Mouth;
        moods = when;
        switch (mouth) {
            case Grin: Open(0.3f, 0.27f), Patch(kIvory, {0, 0.02f}, {0.4f, 0.15f}, 0.05f).Within(); break;
            case Fangs:
                Open(0.29f, 0.23f),
                    Wedge(kIvory, {0.15f, -0.03f}, {0.13f, 0.18f}).Tilted(180).Mirrored().Within();
                break;
            case Jagged:
                Open(0.44f, 0.3f),
                    Wedge(kIvory, {0, -0.02f}, {0.17f, 0.16f}).Tilted(180).Repeated(Step(0.17f)).Within();
                break;
            case Smile: Oval(kInk, {0, 0.1f}, {0.24f, 0.17f}).Stroked(0.05f).Below(-0.06f); break;
            case Smirk: Oval(kInk, {0.04f, 0.12f}, {0.3f, 0.19f}).Stroked(0.05f).Below(-0.075f, 0.25f); break;
            case Round: Oval(kThroat, {0, -0.05f}, {0.11f, 0.13f}).Inked(); break;
            case Teeth:
                Patch(kIvory, {0, -0.04f}, {0.64f, 0.2f}, 0.095f).Tilted(4).Inked(0.042f);
                Patch(kInk, {0, 0}, {0.024f, 1}, 0).Repeated(Step(0.14f)).Within();
                break;
            case Stitched:
                Oval(kInk, {0, 0.16f}, {0.44f, 0.22f}).Stroked(0.04f).Below(-0.08f);
                for (const float x : {0.08f, 0.24f})
                    Patch(kInk, {x, x * x * 1.2f - 0.07f}, {0.03f, 0.15f}, 0.015f).Tilted(x * 70).Mirrored();
                break;
            case None: break;
        }
    }

    void Gasp() {
        moods = When(Shocked);
        Oval(kThroat, {0, -0.07f}, {0.21f, 0.17f}).Inked(0.035f);
        Oval(kTongue, {0, -0.22f}, {0.15f, 0.1f}).Within();
    }

    void Loll() {
        moods = When(Dazed);
        Oval(kThroat, {0, -0.04f}, {0.22f, 0.1f}).Tilted(-10).Inked(0.035f);
        Patch(kTongue, {0.05f, -0.14f}, {0.2f, 0.24f}, 0.08f).Inked(0.02f);
    }

private:
    void Open(float width, float depth) {
        Oval(kThroat, {0, 0.04f}, {width, depth}).Below(0).Inked(0.035f);
        Oval(kTongue, {0, 0.04f - depth}, {0.15f, 0.1f}).Within();
    }

    Vec2 Step(float x) const { return {x * size, 0}; }
    Stencil& Shown(Stencil& stencil) const { return stencil.Front().InFrames(moods); }
    Stencil& Oval(Pigment color, Vec2 at, Vec2 radii) {
        return Shown(layer.Oval(color, center + at * size, radii * size));
    }
    Stencil& Wedge(Pigment color, Vec2 at, Vec2 extent) {
        return Shown(layer.Wedge(color, center + at * size, extent * size));
    }
    Stencil& Patch(Pigment color, Vec2 at, Vec2 extent, float rounding) {
        return Shown(layer.Patch(color, center + at * size, extent * size, rounding * size));
    }

    PaintLayer& layer;
    Vec2 center;
    float size;
    uint32_t moods = 0;
};

}  // namespace

Model Features::Eyeballs() const {
    if (eyes != Eyes::Bulging) return {};
    Model eye = Eyeball(eyeAt, eyeSize);
    if (lashes) {
        const Model lash =
            Capsule({0, 0.26f, 0}, {0, 0.38f, 0.02f}, 0.035f, 0.015f).Glowing(kInk).Outlined(0);
        eye += lash.Fanned(2, -62, -34, kForward).Scaled(eyeSize).Turned(0, 12).At(eyeAt);
    }
    const Model pair = eyeAt.x == 0 ? eye : eye.Mirrored();
    return thirdEyeAt ? pair + Eyeball(*thirdEyeAt, eyeSize * kThirdEyeSize) : pair;
}

void Features::PaintEyes(PaintLayer& layer) const {
    if (eyes == Eyes::None) return;
    if (thirdEyeAt) PaintEye(layer, *this, *thirdEyeAt, eyeSize * kThirdEyeSize);
    PaintEye(layer, *this, eyeAt, eyeSize);
}

void Features::PaintMouth(PaintLayer& layer) const {
    if (mouth == Mouth::None) return;
    MouthPainter painter(layer, *this);
    painter.Draw(mouth, When(Calm, Blinking));
    painter.Draw(Mouth::Teeth, When(Angry));
    painter.Draw(Mouth::Smirk, When(Groggy));
    painter.Gasp();
    painter.Loll();
}

}  // namespace dustup
