/*
 * Adds a portrait to the row for each bot that the `SkinPicker` reports as dressed, and plays the
 * crossing-out of one that dies. `charactersMaps` ties each brain to its icon: `GetIcon` fills it,
 * and `CrossOutIcon` searches it for the dead brain.
 */
#include "game/presentation/hud/ui_icon_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "game/core/round/game_events.h"
#include "game/economy/skins/skin_picker.h"
#include "game/fighters/brain/brain.h"

namespace dustup {
namespace {

constexpr float kCrossOutScale = 2;
constexpr Color kOutTint = Hex(0x9A94B8);

}  // namespace

void UIIconManager::OnStart() {
    if (auto* picker = SkinPicker::Existing()) picker->BotDressed.Subscribe(this, &UIIconManager::GetIcon);
}

void UIIconManager::GetIcon(Item type, std::string_view charName, Brain& charBrain) {
    // An unknown family becomes an empty one here, so the search below fails and the sprite stays
    // null.
    const Portraits& family = portraits[type];
    const auto found = family.find(charName);
    const SpritePtr portrait = found != family.end() ? found->second : nullptr;

    GameObject& icon = IconLayout->Owner().SpawnChild(IconPlaceHolder);
    icon.name = fmt::format("{}_ICON", charName);
    icon.Require<Image>().sprite = portrait;
    charactersMaps.push_back({charBrain, std::string(charName), portrait, icon});
}

void UIIconManager::CrossOutIcon(const Brain& deadBrain) {
    if (GameEvents::Instance().RoundIsOver) return;

    for (const UICharactersMap& map : charactersMaps) {
        if (map.CharBrain == &deadBrain) StartRoutine(CrossOut(map.icon));
    }
}

Routine UIIconManager::CrossOut(Ref<GameObject> icon) {
    // Places the row a last time, then freezes it, or the new sibling index would shift the icons
    // and the layout could disturb the tween. At a second death the layout is already off and must
    // not run again, as the children are no longer in row order.
    if (IconLayout->IsEnabled()) IconLayout->Layout();
    IconLayout->SetEnabled(false);
    icon->SetSiblingIndex(icon->Parent()->ChildCount() - 1);

    // The way home, read after the layout has settled and before the tween moves the icon.
    const Vec3 place = icon->LocalPosition();
    StartTween(*icon, crossOutSpeed)
        .MoveTo(middleOfScreen->Position())
        .ScaleTo(Vec3(kCrossOutScale))
        .With(Ease::OutCubic);
    // With beats of 0.5 seconds, the cross appears at 0.5, the icon turns back at 1.0 and is home
    // at 1.5.
    co_await Seconds(crossOutSpeed);

    icon->Child(0).SetActive(true);
    icon->Require<Image>().color = kOutTint;
    co_await Seconds(crossOutSpeed);

    StartTween(*icon, crossOutSpeed).LocalMoveTo(place).ScaleTo(kOne).With(Ease::InOutCubic);
}

}  // namespace dustup
