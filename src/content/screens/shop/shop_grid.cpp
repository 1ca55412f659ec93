/*
 * Holds the parts that shop screens share: the card for an item, the scrolling grid, the sheet
 * behind it and the header. BuildCard adds every mark a card can carry, most of them hidden, and
 * gives them to UIShopButton, which can then change a card's state without building anything.
 * ShopButtonPrefab wraps it as a recipe for whoever fills the grid.
 */
#include "content/screens/shop/shop_grid.h"

#include "game/economy/shop/ui_shop_button.h"

namespace dustup {
namespace {

using namespace kit;

constexpr int kColumns = 3;
constexpr float kCardSize = 292;
/// Room for a selected card to grow into.
constexpr float kCardGap = 44;
constexpr float kModelSize = 224;
constexpr float kRingWidth = 9;
constexpr Color kRingColor = Hex(0xFF8A1E);

// Price, videos and level all use this plate at the same place, so a card is meant to show one of
// them at a time.
Panel& AddPlate(Under parent, std::string name) {
    return AddPanel(parent, std::move(name), {Hue::Flat(kInk), kRound}, Place::Bottom({0, 58}, {244, 58}));
}

void AddPriceMarks(GameObject& card, UIShopButton& button) {
    const Panel& plate = Hidden(AddPlate(card, "Price"));
    const LayoutGroup& price = AddRow(plate, "Content", 8);
    button.priceBgObj = plate.Owner();
    // Starts as a coin. The goin picture is handed over below, so the button can swap it in for
    // items priced in goin.
    button.coinGoinImage = AddIcon(price, "coin", Place::Sized(48, 48));
    button.priceAmountText = AddRowText(price, "0", kInkText.Sized(40).In(kWhite), 160);
    button.goinIcon = Icon("goin");

    const Panel& videoPlate = Hidden(AddPlate(card, "Videos"));
    const LayoutGroup& videos = AddRow(videoPlate, "Content", 8);
    AddIcon(videos, "video", Place::Sized(50, 50));
    AddRowText(videos, "FREE", kInkText.Sized(38).In(kWhite), 160);
    button.videoMarkObj = videoPlate.Owner();
}

/// Its plate covers the price.
void AddLockMark(GameObject& card, UIShopButton& button) {
    // The veil lies inside the card's outline. Its radius shrinks by the same amount as its inset,
    // so its corners run parallel to the card's.
    const PanelStyle veil{Hue::Flat(kGrey.top.WithAlpha(0.3f)), kCard.radius - kOutline};
    GameObject& lock = Hidden(AddGroup(card, "Locked"));
    AddPanel(lock, "Veil", veil, Place::Fill(Insets::All(kOutline)));
    const Panel& plate = AddPlate(lock, "Level");
    button.unlockLevelText = AddText(plate, "", kInkText.Sized(38).In(kWhite), Place::Fill({16, 16}));
    AddIcon(lock, "lock", Place::TopRight({-46, -50}, {72, 72}));
    button.lockObj = lock;
}

GameObject& AddTick(GameObject& card) {
    const Panel& disc = AddPanel(card, "Equipped", {Hue::Flat(kWhite), kRound, kThinOutline, kInk},
                                 Place::TopRight({-46, -46}, {72, 72}));
    AddIcon(disc, "check", Place::Sized(54, 54));
    disc.Owner().Add<PopIn>();
    return Hidden(disc.Owner());
}

void BuildCard(GameObject& card) {
    card.Add<RectTransform>().SetPlace(Place::Sized(kCardSize, kCardSize));
    auto& face = card.Add<Panel>();
    face.style = kCard.In(kBlue);

    auto& button = card.Add<UIShopButton>();
    button.travel = 0;
    button.bgImage = face;
    button.normalBackground = kBlue;
    button.lockedBackground = kGrey;
    // A selected and an equipped card have the same background, so only the ring and the tick tell
    // them apart.
    button.selectedBackground = button.equipedBackground = kGold;
    button.aquiredBackground = kGrape;

    // The ring reaches 9 beyond the card but is 10 wide, so it overlaps the card's edge by 1 and
    // no gap shows between them. The radius grows by 9 as well, which keeps the corners parallel.
    const PanelStyle ring{Hue::Flat(kClear), kCard.radius + kRingWidth, kRingWidth + 1, kRingColor};
    button.selectionRing =
        Hidden(AddPanel(card, "Ring", ring, Place::Fill(Insets::All(-kRingWidth)))).Owner();
    AddPanel(card, "Halo", {Hue::Flat(kWhite.WithAlpha(0.22f)), kRound}, Place::Center({0, 6}, {226, 226}));
    // Leaves out the lip, so the model is centred on the card's face.
    button.stand = AddModelStand(card, "Model", kModelSize, Place::Fill({.bottom = kCard.lip}));

    AddPriceMarks(card, button);
    AddLockMark(card, button);
    button.equipedTickObj = AddTick(card);
    button.newImageObj = Hidden(AddNewTag(card)).Owner();
}

}  // namespace

Prefab ShopButtonPrefab() { return {"Shop Button", BuildCard}; }

ScrollView& AddShopGrid(Under parent, std::string name, const Place& place) {
    ScrollView& grid = AddList(parent, std::move(name), kColumns, kCardGap, place);
    grid.barColor = kCream.lip;
    // Leaves room at the edges for the ring of a selected card and for its growth: 44 + 9 = 53.
    // Three cards of 292 with two gaps of 44 take 964, and with the padding 1070, so a grid must
    // be at least that wide.
    grid.content->Require<LayoutGroup>().padding = Insets::All(kCardGap + kRingWidth);
    return grid;
}

Panel& AddShopSheet(Under column, float top) {
    // The sheet is so large that its sides and bottom lie far outside the screen, and only its
    // upper outline shows. With its middle half a height below `top`, its upper edge is exactly at
    // `top`.
    const Place place = Place::Bottom({0, top - kEndless / 2}, {kEndless, kEndless});
    Panel& sheet = AddPanel(column, "Sheet", {Hue::Flat(kCream.bottom), 0, kOutline, kInk}, place);
    // As tall as the visible part of the sheet but lowered by the outline, so it doesn't paint
    // over the line at the top.
    AddPanel(column, "Sheen", {kCream}, Place::Bottom({0, top / 2 - kOutline}, {kEndless, top}));
    return sheet;
}

ShopHeader AddShopHeader(Under column, std::string_view title, std::string_view currencyIcon) {
    AddText(column, title, kTitleText.Sized(72).Left(), Place::TopLeft({400, kHeaderY}, {420, 100}));
    // Half the counter's width is added to the margin, so its right edge lies on the margin. The
    // counter comes back as bare text, and the caller connects it to a balance.
    return {AddBackButton(column),
            AddCounter(column, currencyIcon, Place::TopRight({-kSideMargin - 150, kHeaderY}, {300, 84}))};
}

}  // namespace dustup
