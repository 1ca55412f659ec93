/*
 * Assembles the kinds of button and the text field from panels, rows and icons. AddCardButton is
 * the root of the buttons: it puts a Button on a Panel, and AddRaisedButton adds the grey disabled
 * look for the solid kinds. The callers then lay icon and label on the face and record them in
 * ButtonParts, where a part that was not made stays null. AddButton and AddTileButton compute from
 * `place.size`, so they need a place with a real size.
 */
#include "content/screens/kit/buttons.h"

#include "content/screens/kit/motion.h"

namespace dustup::kit {
namespace {

constexpr float kMainButtonHeight = 160;
constexpr float kPressedLip = 4;
constexpr float kContentGap = 12;
// As shares of the button's height.
constexpr float kLabelSize = 0.47f;
constexpr float kIconSize = 0.6f;
constexpr float kLoneIconSize = 0.68f;
constexpr float kSidePadding = 0.2f;

constexpr PanelStyle kDecline{Hue::Flat(kInk.WithAlpha(0.4f)), kRound, 4, kQuietColor.WithAlpha(0.5f)};

// Leaves out the lip at the foot, so content is centred on the raised face and not on the whole
// panel.
Place OnFace(const Panel& face) { return Place::Fill({.bottom = face.style.lip}); }

ButtonParts AddRaisedButton(Under parent, std::string name, const PanelStyle& style, const Place& place) {
    const ButtonParts parts = AddCardButton(parent, std::move(name), style, place);
    parts.button.disabledHue = kGrey;
    return parts;
}

}  // namespace

ButtonParts AddCardButton(Under parent, std::string name, const PanelStyle& style, const Place& place) {
    Panel& face = AddPanel(parent, std::move(name), style, place);
    auto& button = face.Owner().Add<Button>();
    // A press stops with 4 units of lip still showing: a lip of 22 travels 18, one of 12 travels
    // 8. A flatter panel keeps the Button's own default.
    if (style.lip > kPressedLip) button.travel = style.lip - kPressedLip;
    return {button, face};
}

ButtonParts AddButton(Under parent, std::string name, const ButtonLook& look, const Place& place) {
    const float height = place.size.y;
    const PanelStyle shape = height >= kMainButtonHeight ? kMainButton : kSmallButton;
    ButtonParts parts = AddRaisedButton(parent, std::move(name), shape.In(look.hue), place);

    const LayoutGroup& content = AddRow(parts.face, "Content", kContentGap, OnFace(parts.face));
    // What is left for the label after the side padding and the icon. A 420 x 128 button has 420 -
    // 51.2 = 368.8; its icon takes 76.8 and the gap 12, so the label may be 280 wide.
    float room = parts.face.Area().Width() - 2 * kSidePadding * height;
    if (!look.icon.empty()) {
        const float side = height * (look.label.empty() ? kLoneIconSize : kIconSize);
        parts.icon = &AddIcon(content, look.icon, Place::Sized(side, side));
        room -= side + kContentGap;
    }
    if (!look.label.empty()) {
        parts.label = &AddRowText(content, look.label, kValueText.Sized(height * kLabelSize), room);
    }
    return parts;
}

ButtonParts AddIconButton(Under parent, std::string name, std::string_view icon, Place place, Hue hue) {
    place.size = Vec2(kIconButtonSize);
    return AddButton(parent, std::move(name), {.hue = hue, .icon = icon}, place);
}

ButtonParts AddBackButton(Under column) {
    // The place gives the button's middle: 40 + 62 = 102 puts its left edge on the side margin.
    return AddIconButton(column, "Back", "back",
                         Place::TopLeft({kSideMargin + kIconButtonSize / 2, kHeaderY}, {}));
}

ButtonParts AddTileButton(Under parent, std::string name, const ButtonLook& look, const Place& place) {
    ButtonParts parts = AddRaisedButton(parent, std::move(name), kSmallButton.In(look.hue), place);
    GameObject& content = AddGroup(parts.face, "Content", OnFace(parts.face));
    parts.icon = &AddIcon(content, look.icon, Place::Center({0, 16}, {96, 96}));
    parts.label =
        &AddText(content, look.label, kLabelText.Sized(29), Place::Bottom({0, 32}, {place.size.x - 22, 40}));
    return parts;
}

ButtonParts AddVideoButton(Under parent, std::string name, std::string_view label, const Place& place) {
    const ButtonParts parts = AddButton(parent, std::move(name), {kPink, label, "video"}, place);
    AddWaitingMark(parts.button);
    return parts;
}

GameObject& AddWaitingMark(Under button) {
    const Panel& face = button.object.Require<Panel>();
    // Raised by half the lip, to the middle of the face. The mark is a child of the button, not of
    // the content row, so showing it does not shift the icon or the label.
    const Place place = Place::Center({0, face.style.lip / 2}, Vec2(face.Area().Height() * kIconSize));
    GameObject& mark = AddImage(button, "Waiting", Icon("spinner"), place).Owner();
    mark.Add<Spin>();
    return Hidden(mark);
}

ButtonParts AddDeclineButton(Under parent, std::string name, std::string_view label, const Place& place) {
    ButtonParts parts = AddCardButton(parent, std::move(name), kDecline, place);
    parts.button.disabledHue = kDecline.hue;
    parts.label = &AddText(parts.face, label, kValueText.In(kQuietColor), Place::Fill({30, 30}));
    return parts;
}

TextField& AddTextField(Under parent, std::string name, std::string_view hint, const Place& place) {
    const Panel& face = AddPanel(parent, std::move(name), kInset, place);
    auto& field = face.Owner().Add<TextField>();
    const TextStyle style = kInkText.Sized(48).Left();
    // Hint and typed text share one place and one style but for the colour, so the text appears
    // just where the hint was.
    field.placeholder = AddText(face, hint, style.In(kMutedColor), Place::Fill({32, 32}));
    field.label = AddText(face, "", style, Place::Fill({32, 32}));
    return field;
}

}  // namespace dustup::kit
