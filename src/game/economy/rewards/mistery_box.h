#pragma once

#include <string>
#include <string_view>

#include "game/economy/catalogue/item_template.h"
#include "game/economy/rewards/grant_panel_setup.h"

namespace dustup {

class CoinGoinCollectionVfx;

/// Rolls and pays the prize of a mystery box. A roll never comes away empty: for an item of which the player
/// owns every one, it pays coins.
class MisteryBox : public Component {
public:
    enum class SkinType { Solid, People, Monster, Hero };

    /// Thresholds that ascend within 0..1. A draw wins the highest that it reaches, and coins if it reaches
    /// none.
    struct Chances {
        float goinChance = 1;
        float weaponChance = 1;
        float decorationChance = 1;
        float solidSkinChance = 1;
        float peopleSkinChance = 1;
        float monsterSkinChance = 1;
        float heroSkinChance = 1;
        float freeLevelChance = 1;
    };

    static constexpr std::string_view SKINS_MONSTERS_DIR = SKINS_GIANTS_DIR;
    static constexpr std::string_view SKINS_HEROES_DIR = SKINS_EXOTICS_DIR;

    Chances regular;
    Chances golden;
    Ref<GrantPanelSetup> regularGrantPanelSetup;
    Ref<GrantPanelSetup> goldenGrantPanelSetup;

    bool isGolden = false;  ///< The next roll is the golden box's, which is thus still due.
    int updateAmount = 0;   ///< The coins or goin last paid.

    /// Rolls, pays, and tells the box's panel what kind of prize it was.
    void SetupMisteryBox();
    /// Picks the chances and the panel that go with `isGolden`.
    void SetAllChances();
    const std::string& GetDetail() const { return detail; }

    void GrantFreeLevel();
    void GrantSkin(SkinType skinType);
    /// Gives the first item of a folder that the player lacks, or else one of the two amounts of coins.
    void GrantSpecificSkin(std::string_view directory, int regularPrize, int goldenPrize);
    void GrantWeapon();
    void GrantWeapon(std::string_view directory, int regularPrize, int goldenPrize) {
        GrantSpecificSkin(directory, regularPrize, goldenPrize);
    }
    void GrantDecoration();

    /// These two draw their amount.
    void SetupGoin();
    void SetupCoin();
    void GrantGoin(int value);
    void GrantCoin(int value);

private:
    void Announce(GrantPanelSetup::GrantType prize, int amount);
    CoinGoinCollectionVfx* FlyIns() const;

    Chances chances;
    Ref<GrantPanelSetup> grantPanelSetup;
    std::string detail;
};

}  // namespace dustup
