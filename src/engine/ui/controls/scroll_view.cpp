/*
 * Scrolls by moving the content's anchored y, the offset, from 0 at the top to Range() at the end.
 * While a finger holds the list, Drag sets the offset and Update measures the speed; after the
 * release Update hands that speed to Coast, which lets it fade and draws the list back into its
 * range.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/ui.h"

namespace dustup {
namespace {

constexpr float kScrollThreshold = 24;
constexpr float kStretch = 0.35f;  ///< How much of a drag past the end the list follows.
constexpr float kStillSpeed = 5;
// Rates at which a difference dies away, per second.
constexpr float kFriction = 3;
constexpr float kBrakePastEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kSpeedSmoothing = 25;

constexpr float kBarWidth = 10;
constexpr Insets kBarMargin{.right = 4, .top = 28, .bottom = 28};

float Remaining(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

float ScrollView::Value() const { return Range() > 0 ? Clamp01(1 - Offset() / Range()) : 1; }

void ScrollView::SetValue(float value) {
    // Range() depends on the content's size, so the layout comes first.
    Ui::LayOut(content->Owner());
    SetOffset((1 - Clamp01(value)) * Range());
    speed = 0;
}

bool ScrollView::IsScrollGesture(const Finger& finger) const {
    const float distance = std::abs(finger.position.y - finger.startPosition.y) / Canvas::PixelsPerUnit();
    return interactable && Range() > 0 && distance > kScrollThreshold;
}

void ScrollView::Constrain(Inherited& state) const {
    state.clip = state.clip.Intersection(Frame().ScreenArea());
}

void ScrollView::Draw(Painter& painter) {
    if (!showBar || Range() <= 0) return;

    const Rect track = Area().Inset(kBarMargin);
    // A track of 400 over a view of 500 and content of 2000 gives a bar of 100.
    const float length = track.Height() * Area().Height() / content->Size().y;
    const float foot = track.min.y + (track.Height() - length) * Value();
    painter.FillBox({{track.max.x - kBarWidth, foot}, {track.max.x, foot + length}}, kBarWidth, barColor);
}

void ScrollView::Press(const Finger& finger) {
    held = true;
    speed = 0;
    lastOffset = Offset();
    grip = Offset() - Frame().ScreenToLocal(finger.position).y;
}

void ScrollView::Drag(const Finger& finger) {
    if (!interactable || Range() <= 0) return;
    const float wanted = grip + Frame().ScreenToLocal(finger.position).y;
    // Inside the range the list follows the finger exactly; 100 units past the end it goes only 35
    // beyond.
    SetOffset(Lerp(std::clamp(wanted, 0.0f, Range()), wanted, kStretch));
}

void ScrollView::Update() {
    const float seconds = Time::RealDelta();
    if (!interactable || seconds <= 0) return;
    if (!held) return Coast(seconds);

    // The newest speed gets more weight in a longer frame, which keeps the smoothing alike at
    // different frame rates; the check above rules out a division by zero.
    speed = Lerp((Offset() - lastOffset) / seconds, speed, Remaining(kSpeedSmoothing, seconds));
    lastOffset = Offset();
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + speed * seconds;
    const float inside = std::clamp(offset, 0.0f, Range());
    speed *= Remaining(offset == inside ? kFriction : kBrakePastEnd, seconds);
    if (std::abs(speed) < kStillSpeed) speed = 0;
    // In a frame of 1/60 s, 100 units past the end shrink to about 79.
    SetOffset(Lerp(inside, offset, Remaining(kSpringBack, seconds)));
}

void ScrollView::OnDisable() {
    held = false;
    speed = 0;
}

float ScrollView::Range() const { return std::max(content->Size().y - Area().Height(), 0.0f); }

void ScrollView::SetOffset(float offset) {
    content->SetAnchoredPosition({content->AnchoredPosition().x, offset});
}

}  // namespace dustup
