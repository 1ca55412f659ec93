#pragma once

#include "engine/scene/component.h"
#include "game/economy/catalogue/item.h"

namespace dustup {

/// Which slot of the save holds the new-item badge of each page of the skin shop. The slots are known with or
/// without an `instance`, since the migration needs them before any shop exists.
class NotificationSkinMaps : public Component {
public:
    static constexpr int kNoSlot = -1;

    /// For one scene.
    static inline Ref<NotificationSkinMaps> instance;

    static constexpr int GetNotificationMapId(Item skinType) {
        switch (skinType) {
            case Item::footballist: return 0;
            case Item::giantSkin: return 1;
            case Item::peopleSkin: return 2;
            case Item::exoticPeople: return 3;
            case Item::halloween: return 4;
            default: return kNoSlot;
        }
    }

    void OnCreate() override {
        if (instance) {
            Owner().Destroy();
        } else {
            instance = this;
        }
    }
};

}  // namespace dustup
