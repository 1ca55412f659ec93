/*
 * Fills the level card of the result board: a picture of the next map with its lock and target
 * score, a progress bar, the earnings of the round and a row of reward slots.
 * LeaderBoardLevelPreviwer holds most of the widgets, and ProgressbarManager and
 * GrantCollectionVFX are wired to the same ones. Widgets are matched by position in their lists,
 * so the order in which they are added is part of the contract. The preview and the rewards have
 * to be built before the progress bar's manager, which takes the lock image and the grant manager
 * from them.
 */
#include "content/effects/prize_effects.h"
#include "content/maps/map_preview.h"
#include "content/screens/fly_in_icons.h"
#include "content/screens/leaderboard/hub_panels.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/core/flow/maps.h"
#include "game/core/results/progressbar_manager.h"
#include "game/core/save/game_data.h"
#include "game/economy/rewards/grant_manager.h"
#include "game/menus/leaderboard/leader_board_level_previwer.h"
#include "game/menus/leaderboard/score_data.h"
#include "game/presentation/fly_ins/grant_collection_vfx.h"

namespace dustup {
namespace {

using namespace kit;

/// Coins, goin, a mystery box, a map and one kind of item.
constexpr int kRewardSlots = 5;

/// By map stage: about the score at which a player who always wins opens the next map.
constexpr std::array kExpectedScores{10, 20, 30, 40, 80, 120, 200, 280, 360, 490};
/// For later stages, the score of the rival this many places ahead.
constexpr int kPlacesToNextMap = 45;

/// An inset with an icon and a number after a plus sign.
Text& AddEarning(GameObject& card, std::string_view icon, float x) {
    // Both insets are 290 wide; the callers' x of 185 and 495 leaves 20 between them.
    const Panel& inset =
        AddPanel(card, fmt::format("Earned {}", icon), kInset, Place::TopLeft({x, -240}, {290, 92}));
    const LayoutGroup& row = AddRow(inset, "Row", 2);
    AddIcon(row, icon, Place::Sized(76, 68));
    AddRowText(row, "+", kInkText.Sized(52), 40);
    // The number starts at "0" and is returned to be overwritten; the plus sign is a text of its
    // own, so new values need no sign.
    return AddRowText(row, "0", kInkText.Sized(52), 150);
}

void AddPreview(LeaderBoardLevelPreviwer& level, GameObject& card) {
    const Panel& frame = AddPanel(card, "Next Map", {kBlue, 28}, Place::TopRight({-184, -248}, {288, 288}));
    const Place inside = Place::Fill(Insets::All(kOutline));
    // Picture, shade with lock, and rim are added in this order so that each lies over the one
    // before.
    level.previewImage = AddImage(frame, "Picture", nullptr, inside);
    const Panel& shade = AddPanel(frame, "Shade", {Hue::Flat(kInk.WithAlpha(0.3f)), 12}, inside);
    level.lockImage = AddIcon(shade, "lock", Place::Center({0, 20}, {130, 130}));
    level.openenLockSprite = Icon("unlock");
    // The fill is clear, so only the border shows. The picture is inset by kOutline and the border
    // is 2 thicker, which covers the picture's edge without a gap.
    AddPanel(frame, "Rim", {Hue::Flat(kClear), 28, kOutline + 2, kInk});

    const LayoutGroup& goal = AddRow(frame, "Goal", 6, Place::Bottom({0, 48}, {260, 60}));
    AddIcon(goal, "star", Place::Sized(54, 54));
    level.expectedScoreText = AddRowText(goal, "", kValueText.Sized(44), 180);
    level.expectedScores.assign(kExpectedScores.begin(), kExpectedScores.end());

    // Maps count from 1 and the list from 0, so map 1 lands at index 0 and map 10 at index 9, in
    // step with its expected score.
    for (size_t map = 1; map <= kExpectedScores.size(); ++map)
        level.previews.push_back(MapPreview(static_cast<int>(map)));

    // One entry stands for all later stages, so it is chosen for the player's own.
    GameData& progress = *GameData::instance;
    // This pair takes index 10 in both lists. GameData::instance must exist by now, and stage and
    // rank are read once, while the scene is built. The clamp keeps the map number valid when the
    // player's next stage lies beyond the last map.
    level.previews.push_back(MapPreview(ClampToMaps(progress.GetPlayerStage() + 1)));
    level.expectedScores.push_back(ScoreData::ScoreAt(progress.GetRealRank() + kPlacesToNextMap));
    // The trophy ends the pictures at index 11 and has no expected score, so the pictures number
    // 12 and the scores 11.
    level.previews.push_back(Icon("trophy"));
    level.unlockVfx = AddUnlockEffect(AddModelStand(frame, "Sparks", kCanvasEffectScale));
}

void AddRewards(const HubScreen& screen, LeaderBoardLevelPreviwer& level, GameObject& card) {
    AddText(card, "Rewards", kInkText.Sized(38).Left(), Place::BottomLeft({125, 88}, {170, 60}));
    // The slots fill the row exactly: 2 x 164 + 3 x 128 + 4 gaps of 8 = 744. Another slot or a
    // wider one needs a wider row.
    LayoutGroup& slots = AddRow(card, "Rewards", 8, Place::BottomRight({-408, 88}, {744, 88}));
    slots.alignment.x = 0;
    for (int i = 0; i < kRewardSlots; ++i) {
        // Slots 0 and 1 hold coins and goin, whose amounts get 80 instead of 48. Icon, gap and
        // number then take 68 + 4 + 80 = 152 of 164, or 68 + 4 + 48 = 120 of 128 in the other
        // slots.
        const bool holdsMoney = i < 2;
        Panel& slot = AddPanel(slots, "Slot", kInset, Place::Sized(holdsMoney ? 164 : 128, 88));
        slot.Owner().Add<LayoutGroup>().spacing.x = 4;
        level.grantImages.push_back(AddImage(slot, "Icon", nullptr, Place::Sized(68, 68)));
        level.grantAmounts.push_back(AddRowText(slot, "", kInkText.Sized(40), holdsMoney ? 80 : 48));
    }

    auto& grants = card.Add<GrantManager>();
    grants.coinSprite = Icon("coin");
    grants.goinSprite = Icon("goin");
    grants.misteryBoxSprite = Icon("mystery");
    level.grantManager = grants;

    auto& flyIns = card.Add<GrantCollectionVFX>();
    // Icons fly from the reward slot to the counter in the header. Indices 0 and 1 rely on the
    // loop above having put coins first and goin second.
    flyIns.coins = {AddFlyInIcons(*level.grantImages[0], "coin"), IconOfCounter(screen.coins)};
    flyIns.goins = {AddFlyInIcons(*level.grantImages[1], "goin"), IconOfCounter(screen.goin)};
    flyIns.grantCoinText = level.grantAmounts[0];
    flyIns.grantGoinText = level.grantAmounts[1];
    flyIns.headerCoinText = screen.coins;
    flyIns.goinText = screen.goin;
}

void AddDeveloperControls(PanelManager& hub, LeaderBoardLevelPreviwer& level, GameObject& card) {
    // The button calls LevelUp on the card directly; the hub is given the button and the field as
    // objects.
    level.fakeLevel = AddTextField(card, "FakeLevel", "0", Place::TopLeft({60, 70}, {130, 90}));
    hub.fakeLevelInput = level.fakeLevel->Owner();
    hub.testLevelUpButton = AddIconButton(card, "TestLevelUp", "up", Place::TopRight({-60, 70}, {}))
                                .OnClick(level, &LeaderBoardLevelPreviwer::LevelUp)
                                .Object();
}

}  // namespace

void AddLevelCard(const HubScreen& screen, GameObject& board, GameObject& card) {
    auto& level = card.Add<LeaderBoardLevelPreviwer>();
    level.canvas = board;
    AddPreview(level, card);
    level.levelName = AddText(card, "", kInkText.Sized(68).Left(), Place::TopLeft({340, -140}, {600, 80}));

    const BarParts bar = AddBar(card, Place::TopLeft({340, -346}, {600, 60}));
    // Sets level.grantManager, which the progress manager reads below.
    AddRewards(screen, level, card);
    level.earnedCoinText = AddEarning(card, "coin", 185);
    level.playerScoreText = AddEarning(card, "star", 495);
    level.winVfx = AddConfettiEffect(AddModelStand(card, "Confetti", kCanvasEffectScale));
    AddDeveloperControls(screen.hub, level, card);

    auto& progress = card.Add<ProgressbarManager>();
    progress.progressBar = bar.fill;
    progress.progressBarHalfAlpha = bar.preview;
    // Both managers work on the same lock, so a change made by one is seen by the other.
    progress.lockImage = level.lockImage->Owner();
    progress.grantManager = level.grantManager;

    screen.hub.leaderBoardLevelPreviwer = level;
    screen.hub.progressbarManager = progress;
}

}  // namespace dustup
