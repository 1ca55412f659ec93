/*
 * Edits a line of text while this is the Ui's one focusedField: Update takes in the keys, Layout
 * copies the text to the label and Draw adds the caret.
 */
#include "engine/ui/controls/text_field.h"

#include <cmath>

#include "engine/ui/drawing/painter.h"
#include "engine/ui/ui.h"
#include "engine/ui/utf8.h"

namespace dustup {
namespace {

constexpr float kCaretWidth = 5;
constexpr double kBlinkPeriod = 1;

}  // namespace

void TextField::SetText(std::string_view value) { text = CleanLine(value, maxCharacters); }

bool TextField::HasFocus() const { return Ui::Get().focusedField == this; }

void TextField::Focus() {
    Ui::Get().focusedField = this;
    Input::Get().wantsText = true;
}

void TextField::Unfocus() {
    // The focus may belong to another field by now, which must keep its keyboard.
    if (!HasFocus()) return;
    Ui::Get().focusedField = nullptr;
    Input::Get().wantsText = false;
}

void TextField::Release(const Finger& finger, bool onTarget) {
    if (onTarget) Focus();
    Button::Release(finger, onTarget);
}

void TextField::Update() {
    if (!HasFocus()) return;

    const Input& input = Input::Get();
    // Typed text goes in before a backspace from the same frame, which then removes the newest
    // character.
    if (!input.TypedText().empty()) SetText(text + std::string(input.TypedText()));
    if (input.KeyDown(Key::Backspace)) RemoveLastCharacter(text);
    if (input.KeyDown(Key::Enter)) {
        Unfocus();
        onSubmit.Raise();
    }
}

void TextField::OnDisable() {
    Button::OnDisable();
    Unfocus();
}

void TextField::Layout() {
    if (label) label->SetText(text);
    if (placeholder) placeholder->Owner().SetActive(text.empty());
}

void TextField::Draw(Painter& painter) {
    // The caret shows in the first half of each second.
    if (!label || !HasFocus() || std::fmod(Time::Now(Timebase::Real), kBlinkPeriod) > kBlinkPeriod / 2)
        return;

    const Vec2 start = Vec2(label->Owner().LocalPosition()) + label->Area().At({0, 0.5f});
    // After 100 units of text the caret's middle lies at 105, in an empty field at -5.
    const Vec2 center = start + Vec2(text.empty() ? -kCaretWidth : label->Lines().Width() + kCaretWidth, 0);
    painter.FillBox(Rect::Around(center, {kCaretWidth, label->style.size}), kCaretWidth, label->style.color);
}

}  // namespace dustup
