#pragma once

#include "content/screens/kit/basics.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"

namespace dustup::kit {

/// A button and the parts of it that rules change. Its first child holds the icon and the label.
struct ButtonParts {
    Button& button;
    Panel& face;
    Text* label = nullptr;
    Image* icon = nullptr;

    GameObject& Object() const { return button.Owner(); }

    /// Calls a method of a component, or a function, for as long as that component lives.
    template <class Owner, class Action>
    ButtonParts OnClick(Owner& owner, Action action) const {
        button.onClick.Subscribe(&owner, action);
        return *this;
    }
};

struct ButtonLook {
    Hue hue = kGreen;
    std::string_view label;
    std::string_view icon;  ///< Left of the label, or alone.
};

/// Its height chooses its shape and the size of its content: from 160 up it is a main button.
ButtonParts AddButton(Under parent, std::string name, const ButtonLook& look, const Place& place);

/// A square blue button with a picture. The size in `place` is ignored.
ButtonParts AddIconButton(Under parent, std::string name, std::string_view icon, Place place,
                          Hue hue = kBlue);
/// At the top left of a safe column, named "Back".
ButtonParts AddBackButton(Under column);

/// A picture above a caption, as in the home screen's footer.
ButtonParts AddTileButton(Under parent, std::string name, const ButtonLook& look, const Place& place);

/// Pink, with the video sign, and a hidden waiting mark as its last child.
ButtonParts AddVideoButton(Under parent, std::string name, std::string_view label, const Place& place);
/// For any other button that asks for a video. Add it last.
GameObject& AddWaitingMark(Under button);

/// The quiet way out of an offer.
ButtonParts AddDeclineButton(Under parent, std::string name, std::string_view label, const Place& place);

/// A bare panel to press, such as a card in a grid. It keeps its look when it is not interactable.
ButtonParts AddCardButton(Under parent, std::string name, const PanelStyle& style, const Place& place);

/// Ink on a dent, for a cream panel.
TextField& AddTextField(Under parent, std::string name, std::string_view hint, const Place& place);

}  // namespace dustup::kit
