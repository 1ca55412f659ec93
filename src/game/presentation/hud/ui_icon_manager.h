#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "game/core/singleton.h"
#include "game/core/start_order.h"
#include "game/economy/catalogue/item.h"

namespace dustup {

class Brain;
class LayoutGroup;

/// One bot's icon.
struct UICharactersMap {
    Ref<Brain> CharBrain;
    std::string CharName;
    SpritePtr CharAliveIcon;
    Ref<GameObject> icon;
};

/// The HUD's row of the bots' portraits, in which the dead are crossed out.
class UIIconManager : public QuarnUtility::Singleton<UIIconManager> {
public:
    /// A skin family's portraits, by the name of the character.
    using Portraits = std::map<std::string, SpritePtr, std::less<>>;

    static constexpr int kStartOrder = start_order::kSkinPools;
    static constexpr float crossOutSpeed = 0.5f;  ///< Seconds for each of its three beats.

    Prefab IconPlaceHolder;  ///< An image whose first child is the cross, hidden.
    Ref<LayoutGroup> IconLayout;
    Ref<GameObject> middleOfScreen;  ///< Where an icon flies to be crossed out.
    std::map<Item, Portraits> portraits;

    std::vector<UICharactersMap> charactersMaps;  ///< In the order in which the bots were dressed.

    void OnStart() override;

    /// Adds a bot's icon. A character that has no portrait gets an empty one.
    void GetIcon(Item type, std::string_view charName, Brain& charBrain);
    /// Does nothing once the round is over.
    void CrossOutIcon(const Brain& deadBrain);

private:
    Routine CrossOut(Ref<GameObject> icon);
};

}  // namespace dustup
