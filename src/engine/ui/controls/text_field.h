#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace dustup {

/// One line to type in, always valid UTF-8. A tap gives it the keyboard.
class TextField : public Button {
public:
    Ref<Text> label;        ///< Shows what was typed; left-aligned, a direct child.
    Ref<Text> placeholder;  ///< Shown while the field is empty.
    std::size_t maxCharacters = 16;
    Event<> onSubmit;  ///< Enter was pressed.

    TextField() { travel = 0; }

    const std::string& String() const { return text; }
    void SetText(std::string_view value);

    bool HasFocus() const;
    void Focus();
    void Unfocus();

    void Layout() override;
    void Draw(Painter& painter) override;
    void Release(const Finger& finger, bool onTarget) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::string text;
};

}  // namespace dustup
