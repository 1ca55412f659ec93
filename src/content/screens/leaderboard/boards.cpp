/*
 * Builds the result board and the home leaderboard, and wires their widgets into the fields of
 * LeaderBoard, HomeLeaderboard and the hub. Both use AddRanking, which gives the list its scroll
 * view and the functions that build rows, not the rows themselves. Each panel's root is hidden as
 * soon as it is made. In AddResultBoard the order counts: the level card comes before AddFlyIns,
 * which reads its texts and requires a ProgressbarManager on it.
 */
#include "content/screens/flags.h"
#include "content/screens/fly_in_icons.h"
#include "content/screens/leaderboard/dazed_figure.h"
#include "content/screens/leaderboard/hub_panels.h"
#include "game/core/results/progressbar_manager.h"
#include "game/core/results/record.h"
#include "game/menus/leaderboard/home_leaderboard.h"
#include "game/menus/leaderboard/leader_board.h"
#include "game/menus/leaderboard/leader_board_level_previwer.h"
#include "game/presentation/fly_ins/leaderboard_collection_vfx.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"

namespace dustup {
namespace {

using namespace kit;

/// A row is drawn this much smaller than it is built, which leaves the player's room to swell as it climbs.
constexpr float kRowScale = 0.9f;
constexpr float kRowWidth = 980;
constexpr float kRowHeight = 113;
constexpr float kRowGap = 14;

void BuildRow(GameObject& object, bool isPlayer) {
    // The slot in the list is 882 x 113. A rival's card is built at 980 x 125.6 and drawn at 0.9,
    // so it fills the slot exactly; the player's 1010 x 138 comes out at 909 x 124.2 and overhangs
    // it.
    object.Add<RectTransform>().SetPlace(Place::Sized(kRowWidth * kRowScale, kRowHeight));
    object.SetLocalScale(Vec3(kRowScale));
    const Place size =
        isPlayer ? Place::Sized(kRowWidth + 30, 138) : Place::Sized(kRowWidth, kRowHeight / kRowScale);
    const Panel& card = AddPanel(object, "Card", kCard.In(isPlayer ? kGold : kCream), size);
    GameObject& face = AddGroup(card, "Face", Place::Center({0, kCard.lip / 2}, {kRowWidth - 64, 80}));
    const TextStyle style = (isPlayer ? kValueText : kInkText).Sized(48);

    auto& record = object.Add<Record>();
    record.rankText = AddText(face, "", style.Left(), Place::Left({100, 0}, {200, 80}));
    record.flagImage = AddFlag(face, Place::Left({256, 0}, {88, 66}));
    record.fakeNameText = AddText(face, "", style.Left(), Place::Left({494, 0}, {340, 80}));

    LayoutGroup& score = AddRow(face, "Score", 10, Place::Right({-125, 0}, {250, 80}));
    // Packs star and number against the right edge. 64 + 10 + at most 170 makes 244, within the
    // row's 250.
    score.alignment.x = 1;
    AddIcon(score, "star", Place::Sized(64, 64));
    record.scoreText = AddRowText(score, "", style, 170);
}

void AddRanking(const HubScreen& screen, Under parent, RankingList& list, const Place& place) {
    const Panel& well = AddPanel(parent, "Ranking", kWell, place);
    list.scrollRect = AddList(well, "Rows", LayoutGroup::kColumn, kRowGap);
    // A sibling after the list, outside the scrolled content, so what is put here does not scroll
    // with the rows.
    list.maskParent = AddGroup(well, "Climber");
    list.fakeRow = {"Rival", [](GameObject& row) { BuildRow(row, false); }};
    list.playerRow = {"Player", [](GameObject& row) { BuildRow(row, true); }};
    list.totalKeyText = screen.keys;
}

void AddButtons(LeaderBoard& board, GameObject& column) {
    // Each button starts hidden, and its PopIn replays whenever it is shown, since that resets on
    // enable.
    const auto shown = [](const ButtonParts& parts) -> Button& {
        parts.Object().Add<PopIn>();
        return Hidden(parts.button);
    };
    board.adButton =
        shown(AddVideoButton(column, "TripleScore", "SCORE x3", Place::Bottom({-290, 268}, {420, 128}))
                  .OnClick(board, &LeaderBoard::WatchTripleScoreRewardedVideo))
            .Owner();
    board.tripleCoinsButton =
        shown(AddVideoButton(column, "TripleCoins", "COINS x3", Place::Bottom({-290, 122}, {420, 128}))
                  .OnClick(board, &LeaderBoard::WatchTripleCoinsRewardedVideo))
            .Owner();
    board.nextButton =
        shown(AddButton(column, "Next", {.label = "NEXT"}, Place::Bottom({225, 242}, {550, 180}))
                  .OnClick(board, &LeaderBoard::NoThansButtonClicked));
    board.thanksButton =
        shown(AddDeclineButton(column, "NoThanks", "No thanks", Place::Bottom({225, 92}, {380, 80}))
                  .OnClick(board, &LeaderBoard::NoThansButtonClicked));
    // Stands on the same ground as the buttons above, so it cannot be shown along with them. Two
    // objects here are named "Next"; the board's fields tell them apart.
    board.loseNextButton =
        shown(AddButton(column, "Next", {.label = "NEXT"}, Place::Bottom({0, 200}, {740, 200}))
                  .OnClick(board, &LeaderBoard::LoseMenuNextButtonClicked));
}

/// The icons lie over everything else on the board, wherever they start from.
void AddFlyIns(const HubScreen& screen, LeaderBoard& board, GameObject& card) {
    // Dereferenced at once, as are the parents of its two texts, so the level card must be built
    // and assigned before.
    LeaderBoardLevelPreviwer& level = *board.leaderBoardLevelPreviwer;
    GameObject& coinSpot = *level.earnedCoinText->Owner().Parent();
    GameObject& scoreSpot = *level.playerScoreText->Owner().Parent();
    GameObject& playerSpot = AddGroup(*card.Parent(), "Score Target", Place::Sized(0, 0));

    auto& flyIns = board.Owner().Add<LeaderboardCollectionVFX>();
    flyIns.coins = {AddFlyInIcons(coinSpot, "coin"), IconOfCounter(screen.coins)};
    flyIns.score = {AddFlyInIcons(scoreSpot, "star"), playerSpot};
    flyIns.rewardedScore = {AddFlyInIcons(scoreSpot, "star"), playerSpot};
    flyIns.headerCoinText = screen.coins;
    flyIns.levelCoinText = level.earnedCoinText;
    flyIns.playerLevelScoreText = level.playerScoreText;
    flyIns.progressbarManager = card.Require<ProgressbarManager>();

    auto& triple = board.Owner().Add<UICollectionVFX>();
    // The plain and the tripled coins share one set of icons and one target.
    triple.vfxImageParent = triple.tripleXVfxParent = AddFlyInIcons(*card.Parent(), "coin");
    triple.TargetRect = triple.tripleXTarget = IconOfCounter(screen.coins);
    triple.headerCoinText = screen.coins;
}

}  // namespace

void AddResultBoard(const HubScreen& screen) {
    GameObject& root = Hidden(AddGroup(screen.canvas, "Leaderboard Panel"));
    auto& board = root.Add<LeaderBoard>();
    board.counters = screen.counters;
    board.winHue = kGreen;
    board.loseHue = kRed;

    GameObject& column = AddSafeColumn(root);
    board.winDecoration = Hidden(AddGlory(column, Place::Top({0, -290}, {900, 500})));

    // Starts 895 below the top, 25 under the card's foot at 595 + 275 = 870, and stops 360 above
    // the bottom, clear of the buttons, which reach 332.
    AddRanking(screen, column, board, Place::Fill({kSideMargin, kSideMargin, 895, 360}));
    AddButtons(board, column);

    GameObject& card = AddPanel(column, "Level Card", kPanel, Place::Top({0, -595}, {1000, 550})).Owner();
    const RibbonParts ribbon = AddRibbon(card, "", kGreen, Place::Top({0, 36}, {560, 150}));
    ribbon.ribbon.Owner().Add<PopIn>();
    board.header = ribbon.ribbon;
    board.resultText = ribbon.title;
    AddLevelCard(screen, root, card);
    board.leaderBoardLevelPreviwer = screen.hub.leaderBoardLevelPreviwer;
    AddFlyIns(screen, board, card);

    screen.hub.leaderboardPanel = root;
    screen.hub.leaderBoard = board;
}

void AddHomeBoard(const HubScreen& screen) {
    // Room for eight rows without scrolling: 8 x 113 and 7 gaps of 14 make 1002, and the list's
    // padding of 48 and outline of 16 bring it to 1066. The 50 is those 64 less the gap counted
    // after the last row.
    constexpr float kWellHeight = 8 * (kRowHeight + kRowGap) + 50;
    GameObject& root = Hidden(AddGroup(screen.canvas, "Home Leaderboard Panel"));
    GameObject& column = AddSafeColumn(root);
    auto& board = root.Add<HomeLeaderboard>();
    board.nextButton = AddBackButton(column).OnClick(screen.hub, &PanelManager::BackToHome).button;

    // A block of fixed height keeps figure, ribbon and list together on a taller screen, while the
    // back button stays at the top of the column.
    GameObject& middle = AddGroup(column, "Middle", Place::Sized(1080, 1800));
    AddDazedFigure(middle, Place::Top({0, -385}, {704, 704}));
    AddRanking(screen, middle, board, Place::Bottom({0, kWellHeight / 2}, {1000, kWellHeight}));
    AddRibbon(middle, "LEADERBOARD", kGold, Place::Bottom({0, kWellHeight + 90}, {780, 150}));

    screen.hub.homeLeaderboardPanel = root;
}

}  // namespace dustup
