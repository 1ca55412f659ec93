#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/economy/catalogue/lock_items.h"

namespace dustup {

/// The rewards of a full progress bar: coins always, now and then goin or a mystery box, and the level's
/// unlocks.
class GrantManager : public Component {
public:
    static constexpr std::string_view COIN_KEY = "coin_id";
    static constexpr std::string_view GOIN_KEY = "goin_id";
    static constexpr std::string_view MISTERY_BOX_KEY = "mistery_id";

    SpritePtr coinSprite;
    SpritePtr goinSprite;
    SpritePtr misteryBoxSprite;

    /// Builds the list for the bar that is being filled. Coins come first, and goin, if any, second.
    const std::vector<LockItems::Data>& GetUnlockableItems();
    /// Whether the list last built has such an entry.
    bool Grants(std::string_view key) const;
    /// The sum of its entries of that kind.
    int AmountOf(std::string_view key) const;
    /// Pays the list last built.
    void GrantItems();

    /// Builds the list again without the level's unlocks.
    void CheckUnlockItem();

    // The steps of the build. The first starts a new list.
    void GrantCoin(int session);
    void GrantGoin(int session);
    void GrantMisteryBox(int session);
    void GrantOtherItems();

private:
    std::vector<LockItems::Data> grantData;
    int barSession = 0;
};

}  // namespace dustup
