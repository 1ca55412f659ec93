/*
 * Stacks hidden copies of one icon on a zero-sized group in the source.
 */
#include "content/screens/fly_in_icons.h"

namespace dustup {
namespace {

constexpr int kIconCount = 14;
constexpr float kIconSize = 96;

}  // namespace

GameObject& AddFlyInIcons(kit::Under source, std::string_view icon) {
    GameObject& parent = kit::AddGroup(source, "Flying Icons", Place::Sized(0, 0));
    // Keeps the group from taking a slot when the source arranges its children.
    parent.Require<RectTransform>().ignoreLayout = true;
    for (int i = 0; i < kIconCount; ++i)
        kit::Hidden(kit::AddIcon(parent, icon, Place::Sized(kIconSize, kIconSize)));
    return parent;
}

}  // namespace dustup
