/*
 * Lays out the home screen in one safe column and hands the parts to UIStartMenu and UIManager,
 * which share the row of keys. What belongs to the menu alone hangs from the menu's widget, while
 * the header, the name editor, the settings and the developers' kill button hang from the column,
 * so hiding the menu leaves them in place. The build order matters: later steps read fields that
 * earlier ones set, and later siblings lie over earlier ones.
 */
#include "content/screens/home/home_screen.h"

#include "content/screens/home/name_editor.h"
#include "content/screens/home/settings_menu.h"
#include "content/screens/home/upgrade_cards.h"
#include "content/screens/key_pulse.h"
#include "content/screens/kit/kit.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/save/save_data.h"
#include "game/economy/shop/shop_notification.h"
#include "game/menus/home/ui_start_menu.h"

namespace dustup {
namespace {

using namespace kit;

// The strip's top edge stands this far above the column's foot. Its centre is placed half its own
// height lower, so the edge stays at 228 whatever kEndless is.
constexpr float kFooterHeight = 228;
const Place kTilePlace = Place::Sized(162, 168);

void AddHeader(GameObject& column, UIStartMenu& menu, UIManager& manager) {
    GameObject& header = AddGroup(column, "Header");
    menu.header = header;
    menu.coinsText = AddCounter(header, "coin", Place::TopLeft({193, kHeaderY}, {290, 84}));
    menu.goinText = AddCounter(header, "goin", Place::TopLeft({485, kHeaderY}, {246, 84}));

    GameObject& keyRow = AddKeyRow(header, kKeyRowPlace).Owner();
    menu.keyParent = manager.threeKeysBox = keyRow;
    manager.goldenKey = Icon("key");
    manager.emptyKey = Icon("nokey");
    AddKeyPulse(keyRow, 1.08f);
    // Every child of the row counts as a key slot and must have an Image. The slots are appended
    // in child order, so a second header for the same manager would add to the list rather than
    // replace it.
    for (GameObject* slot : keyRow.Children()) {
        manager.keys.push_back(slot->Require<Image>());
        AddKeyPulse(*slot, 1.2f);
    }
}

void AddLevelBar(UIStartMenu& menu) {
    const Place place = Place::TopLeft({kSideMargin + 240, kProfileY}, {480, 84});
    // The offset of 240 is half the bar's width, which puts its left edge exactly at the side
    // margin. Change the two together.
    menu.progressBar = AddBar(menu, place).fill;
    // The text goes on the fill's parent, not on the fill, so its room doesn't depend on how full
    // the bar is.
    menu.levelText =
        AddText(*menu.progressBar->Owner().Parent(), "", kValueText.Sized(52), Place::Fill({30, 30}));
}

// The name doubles as the label. A button that isn't lockable has a null lock, as with Shop, Skins
// and Weapons, so code that uses the lock must allow for that.
UIStartMenu::FooterButton AddFooterButton(Under row, std::string_view name, std::string_view icon,
                                          bool lockable) {
    const ButtonParts tile = AddTileButton(row, std::string(name), {kBlue, name, icon}, kTilePlace);
    return {.button = tile.button,
            .badge = AddBadge(tile.face).Owner(),
            .lock = lockable ? &AddLock(tile.face).Owner() : nullptr};
}

void AddFooter(UIStartMenu& menu) {
    // The strip runs on past the column's sides and foot, to the edges of any screen.
    const Place strip = Place::Bottom({0, kFooterHeight - kEndless / 2}, Vec2(kEndless));
    menu.background =
        AddPanel(menu, "Footer Strip", {Hue::Flat(kWellColor), 0, kOutline, kInk}, strip).Owner();

    // Six tiles of 162 and five gaps of 12 make exactly 1032. Another tile needs a wider row or
    // narrower tiles.
    const LayoutGroup& row = AddRow(menu, "Footer", 12, Place::Bottom({0, kFooterHeight / 2}, {1032, 168}));
    const UIStartMenu::FooterButton shop = AddFooterButton(row, "Shop", "shop", false);
    menu.shopBtn = shop.button;
    menu.shopBtn->Owner().Add<ShopNotification>().notification = shop.badge;
    menu.skinButton = AddFooterButton(row, "Skins", "shirt", false);
    menu.weaponButton = AddFooterButton(row, "Weapons", "bat", false);
    menu.missionButton = AddFooterButton(row, "Missions", "clipboard", true);
    // The badge tells of new missions, and the tick of a reward to claim: two news, one at each corner.
    menu.missionNotificationIcon = Hidden(AddDoneMark(*menu.missionButton.badge->Parent()));
    menu.roomButton = AddFooterButton(row, "Room", "door", true);
    // Ranks has neither badge nor lock, so it skips AddFooterButton and passes on only the button.
    menu.lbBtn = AddTileButton(row, "Ranks", {kBlue, "Ranks", "trophy"}, kTilePlace).button;
}

void AddDeveloperControls(GameObject& column, UIStartMenu& menu) {
    // Generic in the action so that it takes any member function of the menu. Each button it makes
    // also joins testObjects, through which the menu can reach all the developer controls
    // together.
    const auto add = [&](Under parent, std::string name, std::string_view label, float y, auto action) {
        const Place place = Place::TopLeft({140, y}, {200, 110});
        menu.testObjects.push_back(
            AddButton(parent, std::move(name), {kGrape, label}, place).OnClick(menu, action).Object());
    };
    menu.levelField = AddTextField(menu, "Level Field", "0", Place::TopLeft({140, -610}, {200, 100}));
    menu.testObjects.push_back(menu.levelField->Owner());
    add(menu, "Select Level Button", "Load", -735, &UIStartMenu::LoadManualLevel);
    add(menu, "Select Session Button", "Fills", -860, &UIStartMenu::SetBarSession);
    // Sits on the column, so it doesn't vanish with the menu as the other controls do.
    add(column, "Kill Button", "Kill", -985, &UIStartMenu::KillemAll);
}

}  // namespace

// The icons must stay the only children, because AddHeader treats each child as a key. Three slots
// of 70 with gaps of 6 take 222 of the header pill's 268.
LayoutGroup& AddKeyRow(Under parent, const Place& place) {
    auto& row = AddPanel(parent, "Keys", kPill, place).Owner().Add<LayoutGroup>();
    row.spacing.x = 6;
    for (int i = 0; i < SaveData::kKeysForGift; ++i) AddIcon(row, "nokey", Place::Sized(70, 70));
    return row;
}

void AddHomeScreen(Scene& scene, UIManager& manager) {
    GameObject& column =
        AddSafeColumn(AddCanvas(scene, "Home Canvas"), std::string(UIStartMenu::kFullPanelName));
    auto& menu = AddWidget<UIStartMenu>(column, "Start Menu");
    menu.fullCanvas = column;

    // Comes before the upgrade cards, which are given the coin text that this step creates.
    AddHeader(column, menu, manager);
    AddLevelBar(menu);
    AddUpgradeCards(menu, *menu.coinsText);
    menu.startBtn = AddButton(menu, "Start", {kGreen, "FIGHT!"}, Place::Bottom({0, 346}, {720, 184})).button;
    menu.startBtn->Owner().Add<Breathe>(0.02f);
    AddFooter(menu);

    AddDeveloperControls(column, menu);
    // Added after the menu so that the opened editor lies over it.
    menu.playerInfoPanel = AddNameEditor(column);
    AddSettingsMenu(column, menu);

    // Added as the menu's last child, so that it lies over the buttons it is to block.
    auto& blocker = AddWidget<Widget>(menu, "Button Blocker");
    blocker.blocksTouches = true;
    menu.buttonBlocker = blocker.Owner();
}

}  // namespace dustup
