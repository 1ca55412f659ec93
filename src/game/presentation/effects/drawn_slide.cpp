/*
 * Draws an object's pieces back where it came from after a jump, then lets that offset shrink to
 * nothing.
 */
#include "game/presentation/effects/drawn_slide.h"

#include "engine/graphics/drawables/drawable.h"

namespace dustup {
namespace {

constexpr float kSeconds = 0.18f;

}  // namespace

void DrawnSlide::CatchUpWith(Vec3 jump) {
    start = -jump;
    timeLeft = kSeconds;
    Show();
}

void DrawnSlide::Update() {
    // MoveTowards ends exactly on 0, so this test holds, and the last Show has already cleared the
    // offset.
    if (timeLeft == 0) return;
    timeLeft = MoveTowards(timeLeft, 0, Time::Delta());
    Show();
}

void DrawnSlide::Show() const {
    // With half the time left, a quarter of the jump remains: after a jump of 4 the picture is 1
    // behind.
    const Vec3 offset = start * Square(timeLeft / kSeconds);
    Owner().ForEachInChildren<Drawable>([offset](Drawable& piece) { piece.drawnOffset = offset; },
                                        GameObject::Search::All);
}

}  // namespace dustup
