#pragma once

#include <string>
#include <string_view>

#include "content/screens/kit/theme.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/model_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"

namespace dustup::kit {

/// The object that a widget goes under. Any of its components stands for it, so results can be nested as they
/// are.
struct Under {
    GameObject& object;

    Under(GameObject& object) : object(object) {}
    Under(const Component& component) : object(component.Owner()) {}
};

/// The picture `assets/sprites/<name>.svg`.
SpritePtr Icon(std::string_view name);

/// Makes an object a canvas. What must reach the screen's edges goes directly on it.
GameObject& MakeCanvas(GameObject& object, int order = kScreenOrder);
GameObject& AddCanvas(Scene& scene, std::string name, int order = kScreenOrder);

/// The part of a canvas for everything else: 1080 wide, at least 1920 tall less a notch, and clear of that
/// notch. `parent` is the canvas or fills it.
GameObject& AddSafeColumn(Under parent, std::string name = "Safe Area");

/// An unseen rectangle that holds others.
GameObject& AddGroup(Under parent, std::string name, const Place& place = Place::Fill());

template <class T>
T& AddWidget(Under parent, std::string name, const Place& place = Place::Fill()) {
    return AddGroup(parent, std::move(name), place).Add<T>();
}

Panel& AddPanel(Under parent, std::string name, const PanelStyle& style, const Place& place = Place::Fill());
Text& AddText(Under parent, std::string_view text, const TextStyle& style,
              const Place& place = Place::Fill());
/// Text as wide as its letters, for a row.
Text& AddRowText(Under parent, std::string_view text, const TextStyle& style, float maxWidth);

/// `SetNativeSize` keeps it at the scale that `place` gives its first sprite.
Image& AddImage(Under parent, std::string name, SpritePtr sprite, const Place& place);
Image& AddIcon(Under parent, std::string_view icon, const Place& place);

LayoutGroup& AddRow(Under parent, std::string name, float spacing, const Place& place = Place::Fill());
LayoutGroup& AddColumn(Under parent, std::string name, float spacing, const Place& place = Place::Fill());

/// A scrolled list or grid. Its items go under `*content`, each placed with `Place::Sized`.
ScrollView& AddList(Under parent, std::string name, int columns, float spacing,
                    const Place& place = Place::Fill({kOutline, kOutline, kOutline, kOutline}));

/// An object on which 3D models and particles show at this depth of the canvas, `scale` canvas units to one
/// of theirs.
GameObject& AddModelStand(Under parent, std::string name, float scale, const Place& place = Place::Fill());

/// Switches a widget's object off until a rule shows it.
template <class T>
T& Hidden(T& widget) {
    Under(widget).object.SetActive(false);
    return widget;
}

}  // namespace dustup::kit
