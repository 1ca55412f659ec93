#pragma once

#include <string>

#include "engine/scene/component.h"

namespace dustup {

/// What the catalogue says about a decoration of the room.
struct DecorationRecord {
    int Price = 0;  ///< In goin.
    int UNIQUE_ID = 0;
    float EachPrize = 0;  ///< Coins for each piece that is smashed.
    std::string MagazineFunnyDescription{};
};

/// A decoration, in the room or in the store.
class MagazineItem : public Component, public DecorationRecord {
public:
    explicit MagazineItem(const DecorationRecord& record) : DecorationRecord(record) {}

    int OrderId = 0;  ///< Its place in the store.
    int UnlockLevel = 0;
    bool IsPurchased = false;

    // Its pose on a card of the store.
    Ref<GameObject> targetButtonTransform;
    Vec3 onUIOffset = kZero;  ///< In the target's space.
    Vec3 onUIScale = kOne;
    Vec3 onUIEuler = kZero;

    void OnStart() override;
    void Update() override;
};

/// Marks a part of a decoration that its card in the store leaves out.
class MagazinePreviewDisabler : public Component {};

}  // namespace dustup
