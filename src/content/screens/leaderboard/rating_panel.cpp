/*
 * Builds the hidden page that asks for a rating: the player's own fighter waving above a card with
 * five star buttons. A tap passes the star's number to RatingPanel::StarButtonClicked, and "Later"
 * calls ClosePanel with false. RatingPanel also receives the fighter, the row of stars and both
 * star pictures.
 */
#include "game/menus/hub/rating_panel.h"

#include "content/screens/leaderboard/hub_panels.h"
#include "content/skins/skin_figure.h"
#include "game/menus/services/r_manager.h"

namespace dustup {
namespace {

using namespace kit;

constexpr int kStarCount = 5;

}  // namespace

void AddRatingPanel(const HubScreen& screen) {
    const HubPage page = AddPage(screen, "Rating Panel");
    auto& rating = page.root.Add<RatingPanel>();
    page.root.Add<RManager>();

    GameObject& stand = AddModelStand(page.column, "Fighter", 150, Place::Center({0, 85}, {0, 0}));
    AddOwnSkinFigure(stand, Stance::Wave);
    rating.character = stand;

    const Panel& card = AddPanel(page.column, "Card", kPanel, Place::Center({0, -260}, {960, 560}));
    card.Owner().Add<PopIn>();
    AddRibbon(card, "HAVING FUN?", kGold, Place::Top({0, 0}, {700, 150}));
    AddText(card, "Tap a star to rate Dustup!", kInkText.Sized(56), Place::Center({0, 75}, {880, 80}));

    // The sprites and the row are set before the loop, which uses the empty star as each button's
    // first picture and the row as its parent.
    rating.goldenStar = Icon("gold_star");
    rating.defaultSprite = Icon("no_star");
    rating.starsPanel = AddRow(card, "Stars", 16, Place::Center({0, -100}, {900, 170})).Owner();
    // Numbers run from 1 to 5, not from 0. Five stars of 156 and four gaps of 16 take 844 of the
    // row's 900.
    for (int number = 1; number <= kStarCount; ++number) {
        const Image& star = AddImage(*rating.starsPanel, fmt::format("Star{}", number), rating.defaultSprite,
                                     Place::Sized(156, 156));
        // The number is captured by value, as the loop variable changes and is gone by the time of
        // a tap.
        star.Owner().Add<Button>().onClick.Subscribe(&rating,
                                                     [&rating, number] { rating.StarButtonClicked(number); });
    }

    AddDeclineButton(page.column, "Later", "Later", Place::Center({0, -660}, {420, 110}))
        .OnClick(rating, [&rating] { rating.ClosePanel(false); });
    screen.hub.ratingPanel = page.root;
}

}  // namespace dustup
