/*
 * Covers the screen with a closing circle while scenes change. An Animator drives a single value,
 * the openness, which AddWipe passes on to the Iris and its emblem. When the circle is shut, the
 * closing clip raises an event that has LoadingBG activate the scene. The shut state then lasts
 * until "CircleOut" is played.
 */
#include "content/scenes/wipe.h"

#include "content/screens/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/ui/drawing/painter.h"
#include "game/core/flow/loading_bg.h"

namespace dustup {
namespace {

constexpr int kOpenness = 0;
constexpr float kClosingTime = 0.45f;
constexpr float kOpeningTime = 0.45f;
constexpr float kEmblemOpenness = 0.2f;  ///< Below this the fist grows over the hole.

/// Covers its rectangle but for a round hole with a golden rim.
class Iris : public Graphic {
public:
    float openness = 1;  ///< At 1 the hole clears the corners, and at 0 it is shut.

protected:
    void Paint(Painter& painter) override {
        if (openness >= 1) return;
        const float reach = glm::length(Area().Size()) / 2;
        const float rim = kGoldRim + 2 * kit::kOutline;
        // Starts at -rim and not 0, so that at openness 0 the last ring's inner radius is 0 and
        // its colour covers everything, rim included.
        const float hole = Lerp(-rim, reach, openness);
        // Each ring is painted over the one before with a larger hole, which leaves a narrow band
        // of the earlier colour showing. The order therefore matters.
        PaintRing(painter, hole, reach + rim, kit::kInk);
        PaintRing(painter, hole + kit::kOutline, reach + rim, kit::kGold.bottom);
        PaintRing(painter, hole + kit::kOutline + kGoldRim, reach + rim, kit::kInk);
        PaintRing(painter, hole + rim, reach + rim, kit::kGrape.lip);
    }

private:
    static constexpr float kGoldRim = 28;

    static void PaintRing(Painter& painter, float inner, float outer, Color color) {
        if (inner <= 0) {
            painter.FillCircle({0, 0}, outer, color);
            return;
        }
        // A ring is one closed stroke along the circle midway: for 100 to 500, a radius of 300 and
        // a width of 400.
        std::array<Vec2, 96> middle;
        for (size_t i = 0; i < middle.size(); ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / middle.size();
            middle[i] = (inner + outer) / 2 * Vec2(std::cos(angle), std::sin(angle));
        }
        painter.Stroke(middle, outer - inner, color, true);
    }
};

AnimatorControllerPtr WipeStates() {
    AnimationClip closing = AnimationClip::Once(kClosingTime);
    // The name must match the one that AddWipe listens for.
    closing.Value(kOpenness, {{0, 1}, {kClosingTime, 0, Ease::InOutSine}})
        .EventAt(kClosingTime, "ActivateScene");
    AnimationClip opening = AnimationClip::Once(kOpeningTime);
    opening.Value(kOpenness, {{0, 0}, {kOpeningTime, 1, Ease::InSine}});

    return MakeAnimatorController({{
        .states = {{"Open", AnimationClip().Value(kOpenness, {{0, 1}})},
                   {"CircleIn", closing},
                   {"CircleOut", opening}},
        .transitions = {{.from = "CircleOut", .to = "Open"}},
    }});
}

}  // namespace

void AddWipe(GameObject& loader) {
    auto& iris = kit::AddWidget<Iris>(kit::MakeCanvas(loader.CreateChild("Wipe"), kit::kWipeOrder), "Circle");
    GameObject& emblem = kit::AddIcon(iris, "fist", Place::Sized(300, 300)).Owner();

    GameObject& circle = iris.Owner();
    auto& background = circle.Add<LoadingBG>();
    auto& animator = circle.Add<Animator>();
    // Real time, so the wipe does not depend on how game time runs.
    animator.timebase = Timebase::Real;
    animator.SetController(WipeStates());
    animator.BindValue(kOpenness, [&iris, &emblem](float openness) {
        iris.openness = openness;
        // Touches are blocked until the hole is fully open.
        iris.blocksTouches = openness < 1;
        emblem.SetActive(openness < kEmblemOpenness);
        // Grows from 0 at an openness of 0.2 to full size at 0; at 0.1 it is already 0.75. Above
        // 0.2 the emblem is inactive, so the scale does not show.
        emblem.SetLocalScale(Vec3(Eased(Ease::OutQuad, 1 - openness / kEmblemOpenness)));
    });
    animator.On("ActivateScene", &background, [&background] { background.ActivateScene(); });
}

}  // namespace dustup
