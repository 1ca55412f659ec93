/*
 * Draws a kind of prize for a box and pays it at once, except for a free level, which is left to
 * the panel. The kind goes into the `grantType` of the regular or golden panel, which shows the
 * prize by it. Items can run out, so a path that finds none the player lacks ends in `GrantCoin`,
 * which changes the kind to coins. `SetAllChances` has to run before a grant, because it picks the
 * panel that the grant writes to.
 */
#include "game/economy/rewards/mistery_box.h"

#include "engine/base/random.h"
#include "game/core/save/game_data.h"
#include "game/core/save/save_data.h"
#include "game/economy/decorations/decoration_template.h"
#include "game/presentation/fly_ins/coin_goin_collection_vfx.h"

namespace dustup {
namespace {

using GrantType = GrantPanelSetup::GrantType;

/// A kind of item, and the coins that stand in for it.
struct ItemPrize {
    GrantType type;
    std::string_view folder;
    int regularCoins;
    int goldenCoins;
};

/// By `SkinType`.
constexpr std::array kSkinPrizes{
    ItemPrize{GrantType::SolidSkin, SKINS_SOLIDS_DIR, 200, 250},
    ItemPrize{GrantType::PeopleSkin, SKINS_PEOPLE_DIR, 250, 300},
    ItemPrize{GrantType::MonsterSkin, MisteryBox::SKINS_MONSTERS_DIR, 300, 350},
    ItemPrize{GrantType::HeroSkin, MisteryBox::SKINS_HEROES_DIR, 500, 550},
};
constexpr ItemPrize kWeaponPrize{GrantType::Weapon, WEAPONS_DIR, 200, 350};
constexpr ItemPrize kDecorationPrize{GrantType::Decoration, DECORATION_DIR, 300, 350};

/// An amount, for a draw from here up to the next band.
struct Band {
    float from;
    int amount;
};

constexpr Band kRegularGoin[] = {{0.85f, 100}, {0.92f, 250}, {0.99f, 500}};
// Sorted by where a band begins, not by amount: 1350 takes draws from 0.95 to 0.98 and 700 those
// above, which makes about 20% and 13% of golden goin prizes.
constexpr Band kGoldenGoin[] = {{0.85f, 200}, {0.91f, 400}, {0.95f, 1350}, {0.98f, 700}};
constexpr Band kRegularCoins[] = {{0.7f, 250}, {0.9f, 500}, {0.92f, 750}, {0.98f, 1000}};

constexpr int kGoldenCoins = 400;
constexpr int kGoldenJackpot = 700;
constexpr float kJackpotChance = 0.15f;

int DrawGoldenCoins() { return GameRandom().Value() <= kJackpotChance ? kGoldenJackpot : kGoldenCoins; }

int DrawAmount(std::span<const Band> bands) {
    const float draw = GameRandom().Range(bands.front().from, 1.f);
    while (bands.size() > 1 && draw >= bands[1].from) bands = bands.subspan(1);
    return bands.front().amount;
}

}  // namespace

void MisteryBox::SetAllChances() {
    chances = isGolden ? golden : regular;
    grantPanelSetup = isGolden ? goldenGrantPanelSetup : regularGrantPanelSetup;
}

void MisteryBox::SetupMisteryBox() {
    SetAllChances();
    const float draw = GameRandom().Value();
    if (draw >= chances.freeLevelChance) return GrantFreeLevel();
    if (draw >= chances.heroSkinChance) return GrantSkin(SkinType::Hero);
    if (draw >= chances.monsterSkinChance) return GrantSkin(SkinType::Monster);
    if (draw >= chances.peopleSkinChance) return GrantSkin(SkinType::People);
    if (draw >= chances.solidSkinChance) return GrantSkin(SkinType::Solid);
    if (draw >= chances.decorationChance) return GrantDecoration();
    if (draw >= chances.weaponChance) return GrantWeapon();
    if (draw >= chances.goinChance) return SetupGoin();
    SetupCoin();
}

/// The panel pays it, by filling the progress bar.
void MisteryBox::GrantFreeLevel() {
    detail = "+1 Level Up !";
    grantPanelSetup->grantType = GrantType::FreeLevel;
}

// --- Items ---

void MisteryBox::GrantSkin(SkinType skinType) {
    const ItemPrize& prize = kSkinPrizes.at(static_cast<size_t>(skinType));
    // Set before the search for an item, because the coins paid when nothing is left must have the
    // last word on the kind.
    grantPanelSetup->grantType = prize.type;
    GrantSpecificSkin(prize.folder, prize.regularCoins, prize.goldenCoins);
}

void MisteryBox::GrantWeapon() {
    grantPanelSetup->grantType = kWeaponPrize.type;
    GrantWeapon(kWeaponPrize.folder, kWeaponPrize.regularCoins, kWeaponPrize.goldenCoins);
}

void MisteryBox::GrantSpecificSkin(std::string_view directory, int regularPrize, int goldenPrize) {
    SaveData& save = SaveData::Instance();
    for (const ItemTemplatePtr& item : LoadItemTemplates(directory)) {
        // The first missing item in loading order wins, and the return ends the whole grant, so no
        // coins are added to it.
        if (!save.HasPurchasedItem(item->UNIQUE_ID)) return save.SaveItemGifted(item->UNIQUE_ID);
    }
    GrantCoin(isGolden ? goldenPrize : regularPrize);
}

void MisteryBox::GrantDecoration() {
    grantPanelSetup->grantType = kDecorationPrize.type;
    SaveData& save = SaveData::Instance();
    for (const auto& item : LoadDecorationTemplates()) {
        if (!save.HasMagazineItem(item->UNIQUE_ID)) return save.SaveMagazineItemPurchase(item->UNIQUE_ID);
    }
    GrantCoin(isGolden ? kDecorationPrize.goldenCoins : kDecorationPrize.regularCoins);
}

// --- Coins and goin ---

void MisteryBox::SetupGoin() { GrantGoin(isGolden ? DrawAmount(kGoldenGoin) : DrawAmount(kRegularGoin)); }
void MisteryBox::SetupCoin() { GrantCoin(isGolden ? DrawGoldenCoins() : DrawAmount(kRegularCoins)); }

void MisteryBox::GrantGoin(int value) {
    GameData::instance->UpdateGoin(value);
    Announce(GrantType::Goin, value);
    if (auto* flyIns = FlyIns()) flyIns->HoldGoin();
}

void MisteryBox::GrantCoin(int value) {
    SaveData::Instance().AddScoredCoins(value);
    Announce(GrantType::Coin, value);
    if (auto* flyIns = FlyIns()) flyIns->HoldCoins();
}

CoinGoinCollectionVfx* MisteryBox::FlyIns() const {
    return grantPanelSetup ? grantPanelSetup->Get<CoinGoinCollectionVfx>() : nullptr;
}

void MisteryBox::Announce(GrantType prize, int amount) {
    updateAmount = amount;
    detail = std::to_string(amount);
    grantPanelSetup->grantType = prize;
}

}  // namespace dustup
