/*
 * Builds the two upgrade cards side by side. On each, the price button's object also holds the
 * upgrade component, which takes the presses and gets references to the texts and icons it works
 * with. Both cards use the same balance text, and each upgrade knows the other as its twin.
 */
#include "content/screens/home/upgrade_cards.h"

#include "content/effects/prize_effects.h"
#include "content/screens/kit/kit.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/economy/upgrades/upgrade_button.h"

namespace dustup {
namespace {

using namespace kit;

// Long enough for the second tap of a double tap to fall within the cooldown, so that it doesn't
// buy again.
constexpr float kDoubleTapSeconds = 0.4f;

// Upgrade must derive from UpgradeButton, because the new component is bound to a reference of
// that type.
template <class Upgrade>
UpgradeButton& AddCard(Under row, std::string name, std::string_view title, std::string_view icon,
                       Text& balance) {
    // Two cards of 486 and the gap of 28 make a row 1000 wide.
    const Panel& card = AddPanel(row, "Card", kPanel, Place::Sized(486, kUpgradeCardsPlace.size.y));
    const Panel& picture = AddPanel(card, "Picture", kInset, Place::Left({100, 6}, {152, 204}));
    AddIcon(picture, icon, Place::Top({-4, -70}, {124, 124}));
    AddText(card, title, kInkText.Sized(42), Place::TopRight({-160, -62}, {270, 60}));

    const ButtonParts price =
        AddButton(card, std::move(name), {kGold, "0", "coin"}, Place::BottomRight({-160, 102}, {272, 124}));
    price.button.cooldown = kDoubleTapSeconds;
    UpgradeButton& upgrade = price.Object().Add<Upgrade>();
    price.OnClick(upgrade, &UpgradeButton::Pressed);
    upgrade.coinHue = kGold;
    upgrade.videoHue = kPink;
    upgrade.coinImage = price.icon->Owner();
    upgrade.expextedCoinsText = price.label;
    upgrade.currentCoinText = balance;

    // Lies on the same button as the coin price. The upgrade gets the whole row as its adIcon, so
    // the video icon and the word show and hide together. Their widths and the gap, 72 + 8 + 140,
    // fill the 220.
    const LayoutGroup& free = AddRow(price.Object().Child(0), "Free", 8, Place::Sized(220, 80));
    AddIcon(free, "video", Place::Sized(72, 72));
    AddRowText(free, "FREE", kValueText.Sized(54), 140);
    upgrade.adIcon = free.Owner();
    AddWaitingMark(price.button);

    upgrade.arrowIcon = AddIcon(picture, "up", Place::Right({-26, -4}, {60, 60})).Owner();
    const LayoutGroup& level = AddRow(picture, "Level", 10, Place::Bottom({0, 36}, {140, 50}));
    AddRowText(level, "Lv", kInkText.Sized(40), 60);
    upgrade.levelText = AddRowText(level, "1", kInkText.Sized(40), 70);
    upgrade.upgradeVfx = AddUpgradeEffect(AddModelStand(card, "Sparks", kCanvasEffectScale));
    return upgrade;
}

}  // namespace

void AddUpgradeCards(Under parent, Text& balance) {
    const LayoutGroup& row = AddRow(parent, "Upgrades", 28, kUpgradeCardsPlace);
    UpgradeButton& power =
        AddCard<HitPowerUpgradeButtonV2>(row, "UpgradePower", "HIT POWER", "fist", balance);
    UpgradeButton& income = AddCard<IncomeUpgradeButtonV2>(row, "UpgradeIncome", "INCOME", "coin", balance);
    // Linked only now, since each twin needs the other to exist.
    power.twin = income;
    income.twin = power;
}

}  // namespace dustup
