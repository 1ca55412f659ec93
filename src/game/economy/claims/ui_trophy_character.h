#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"
#include "game/economy/catalogue/item_template.h"

namespace dustup {

/// Puts a dancing figure of the player's skin on the congratulation panel.
class UITrophyCharacter : public Component {
public:
    AnimatorControllerPtr TropheyA;  ///< The dance. Its bone 0 is the whole figure.
    Ref<GameObject> CharacterPoint;  ///< The figure becomes its sibling, with the same pose and scale.

    void LoadTropheyCharacter();
    void InitTrophyCharacter(int skinId);
    /// Null for an id that is no skin's.
    static ItemTemplatePtr FindTrophyCharacter(int skinId);
};

}  // namespace dustup
