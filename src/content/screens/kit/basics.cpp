/*
 * Builds the plain widgets that screens are assembled from, each as a child of the object it is
 * given and returned by reference so that calls nest. Widgets start as a rectangle from AddGroup,
 * to which AddWidget adds one component. AddImage measures its rectangle during the build, so a
 * parent needs its size before its children are added.
 */
#include "content/screens/kit/basics.h"

namespace dustup::kit {
namespace {

constexpr float kListPadding = 24;

}  // namespace

SpritePtr Icon(std::string_view name) { return Sprite::Load(fmt::format("sprites/{}.svg", name)); }

GameObject& MakeCanvas(GameObject& object, int order) {
    auto& canvas = object.Add<Canvas>();
    canvas.sortingOrder = order;
    canvas.FitScreen();
    return object;
}

GameObject& AddCanvas(Scene& scene, std::string name, int order) {
    return MakeCanvas(scene.Create(std::move(name)), order);
}

GameObject& AddSafeColumn(Under parent, std::string name) {
    auto& area = AddWidget<SafeArea>(parent, std::move(name));
    area.maxWidth = Canvas::kWidth;
    // Laid out at once, because children added next may measure themselves against it.
    area.Layout();
    return area.Owner();
}

GameObject& AddGroup(Under parent, std::string name, const Place& place) {
    return AddRect(parent.object, std::move(name), place).Owner();
}

Panel& AddPanel(Under parent, std::string name, const PanelStyle& style, const Place& place) {
    auto& panel = AddWidget<Panel>(parent, std::move(name), place);
    panel.style = style;
    return panel;
}

Text& AddText(Under parent, std::string_view text, const TextStyle& style, const Place& place) {
    auto& made = AddWidget<Text>(parent, "Text", place);
    made.style = style;
    made.SetText(text);
    return made;
}

Text& AddRowText(Under parent, std::string_view text, const TextStyle& style, float maxWidth) {
    // No width of its own: `hugWidth` supplies it from the letters, up to `maxWidth`.
    Text& made = AddText(parent, text, style, Place::Sized(0, style.size));
    made.hugWidth = maxWidth;
    return made;
}

Image& AddImage(Under parent, std::string name, SpritePtr sprite, const Place& place) {
    auto& image = AddWidget<Image>(parent, std::move(name), place);
    // The smaller ratio wins, so the whole picture fits: 200 x 100 in a 64 x 64 place gives
    // min(0.32, 0.64) = 0.32. Measured before the move below empties `sprite`.
    if (sprite) {
        const Vec2 room = image.Area().Size() / sprite->size;
        image.nativeScale = std::min(room.x, room.y);
    }
    image.sprite = std::move(sprite);
    return image;
}

Image& AddIcon(Under parent, std::string_view icon, const Place& place) {
    return AddImage(parent, std::string(icon), Icon(icon), place);
}

LayoutGroup& AddRow(Under parent, std::string name, float spacing, const Place& place) {
    auto& group = AddWidget<LayoutGroup>(parent, std::move(name), place);
    group.spacing = Vec2(spacing);
    return group;
}

LayoutGroup& AddColumn(Under parent, std::string name, float spacing, const Place& place) {
    LayoutGroup& group = AddRow(parent, std::move(name), spacing, place);
    group.columns = LayoutGroup::kColumn;
    return group;
}

ScrollView& AddList(Under parent, std::string name, int columns, float spacing, const Place& place) {
    auto& list = AddWidget<ScrollView>(parent, std::move(name), place);
    // Starts with no height, pinned to the top; `fitHeight` grows it with its items.
    LayoutGroup& content = AddRow(list, "Content", spacing, Place::TopStrip(0));
    content.columns = columns;
    content.padding = Insets::All(kListPadding);
    content.fitHeight = true;
    list.content = content.Frame();
    return list;
}

GameObject& AddModelStand(Under parent, std::string name, float scale, const Place& place) {
    GameObject& stand = AddWidget<ModelView>(parent, std::move(name), place).Owner().CreateChild("Stand");
    // Only the child is scaled, so the view's rectangle stays in canvas units.
    stand.SetLocalScale(Vec3(scale));
    return stand;
}

}  // namespace dustup::kit
