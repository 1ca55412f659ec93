#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "game/core/singleton.h"
#include "game/core/start_order.h"
#include "game/economy/catalogue/item.h"

namespace dustup {

class Brain;
class SkinnedMeshRenderer;

/// Dresses the bots in the player's kind of skin: never the player's own, and all different while the kind
/// lasts.
class SkinPicker : public QuarnUtility::Singleton<SkinPicker> {
public:
    static constexpr int kStartOrder = start_order::kSkinPools;

    /// The pose of a part on its bone.
    struct LocalData {
        Vec3 localPos;
        Vec3 localRot;
        Vec3 localScale;
        std::string parentName;
    };

    Item playerSkinType = Item::none;

    /// With the kind and the name of the skin, for the row of icons.
    Event<Item, const std::string&, Brain&> BotDressed;

    /// Dresses one bot. The appliers find its pieces for themselves, so only `CharBrain` counts.
    void ApplyRandomSkin(SkinnedMeshRenderer& CharSkinRenderer, GameObject& head, GameObject& grabHandle,
                         Brain& CharBrain);

    /// Gives a half body the colours of the fighter that it replaces, and all that it wore on its head.
    static void ApplySkinOnHalfChar(GameObject& halfCharRoot, const Brain& oldBrain, GameObject& newHead,
                                    GameObject& oldHead);

    /// Empty if the model has no such part.
    static LocalData GetDeepLocalData(GameObject& characterFbx, std::string_view _partName);
    /// Position and rotation only.
    static LocalData GetOldHeadLocalData(const GameObject& oldHead, int index);

    void OnCreate() override;
    void OnStart() override;

private:
    void FillPool();
    void DressBot(Item kind, int position, Brain& bot);
    static void ApplyHatOnHalf(GameObject& hat, GameObject& newHead);

    int playerSkin = 0;
    std::vector<int> availableSkins;  ///< Positions in the table of the player's kind.
};

}  // namespace dustup
