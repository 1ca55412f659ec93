#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

class Image;
class ParticleEffect;
class RectTransform;

/// The lucky keys in a map's header, and the flight of a won key into its slot. The third key turns the slots
/// into a gift box. Then it takes the player to the leaderboard.
class KeyCollection : public Component {
public:
    Ref<GameObject> key;           ///< Shrunk to nothing until it is won.
    Ref<RectTransform> keyParent;  ///< All of the keys in the header.
    Ref<Image> target01;           ///< The slots, in a row under one layout group.
    Ref<Image> target02;
    Ref<Image> target03;
    SpritePtr goldenKeySprite;
    Ref<Image> boxGift;
    Ref<GameObject> headerBox;           ///< Shown for the flight, if there is one.
    Ref<ParticleEffect> transitionsVfx;  ///< Its first child is an effect too.
    Ease scaleEase = Ease::InOutCubic;

    void OnStart() override;

    /// Call it once the key has been added to the save.
    void PlayerGetKey();
    void OpenLeaderboard();

private:
    std::array<Image*, 3> Slots() const { return {target01, target02, target03}; }
    void FlyToSlot();
    void OnKeyLanded();
    Routine MergeIntoGiftBox();
    void ShowGiftBox();
    void OpenLeaderboardWithDelay(float delay) { CallAfter(delay, &KeyCollection::OpenLeaderboard); }

    Ref<Image> currentTargetKeyImage;
};

}  // namespace dustup
