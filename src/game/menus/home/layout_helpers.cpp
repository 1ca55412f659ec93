/*
 * Three independent layout adjustments, made from the components' start-up hooks.
 */
#include "game/menus/home/layout_helpers.h"

#include "engine/platform/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace dustup {
namespace {

constexpr float kWidestPhone = 0.57f;
constexpr Vec2 kLiftedFooter{0, 200};

}  // namespace

void FooterFixer::OnCreate() {
    // A 9:16 frame, 0.5625, stays as placed; a 3:4 one, 0.75, is lifted by 200.
    if (Screen::Get().FrameAspect() > kWidestPhone)
        Require<RectTransform>().SetAnchoredPosition(kLiftedFooter);
}

void FixUiButtonSize::OnCreate() {
    auto& button = Require<Button>();
    button.onPress.Subscribe(&Require<Image>(), &Image::SetNativeSize);
    button.onRelease.Subscribe(&Require<Image>(), &Image::SetNativeSize);
}

void UIObjectPlacement::OnStart() {
    Owner().SetLocalScale(uiScale);
    // The target's position is read just once, so a widget that moves later leaves the object
    // behind.
    Owner().SetPosition(TargetTransform->Position() + uiOffset);
    Owner().SetRotation(Euler(uiEulers));
}

}  // namespace dustup
