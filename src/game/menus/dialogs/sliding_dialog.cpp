/*
 * Moves a dialog between its placed height and a point `drop` below it while fading it, both
 * through Slide. OnCreate has to run first, as it records the resting height and makes the group
 * that Slide changes.
 */
#include "game/menus/dialogs/sliding_dialog.h"

#include "engine/ui/widget.h"

namespace dustup {
namespace {

constexpr float kFadeSeconds = 0.15f;

}  // namespace

void SlidingDialog::OnCreate() {
    defaultY = Owner().LocalPosition().y;
    group = Owner().GetOrAdd<CanvasGroup>();
    group->alpha = 0;
    group->touchable = false;
}

void SlidingDialog::ShowMessage() { Slide(true); }

void SlidingDialog::HideMessage() { Slide(false); }

void SlidingDialog::Slide(bool opening) {
    open = opening;
    // Touch is cut as closing starts, not when the fade ends.
    group->touchable = opening;
    if (darkBG) darkBG->SetActive(opening);

    // Without this, a slide still under way would pull against the new one.
    CancelTweens(Owner());
    StartTween(kSlideSeconds)
        .LocalMoveTo({0, opening ? defaultY - drop : defaultY, 0})
        .With(type)
        .InRealTime();
    StartTween(kFadeSeconds)
        .Value(group->alpha, opening ? 1 : 0, [this](float alpha) { group->alpha = alpha; })
        .InRealTime();
}

}  // namespace dustup
