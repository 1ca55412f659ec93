/*
 * Builds the missions scene: a scrolling list under three headers, with a back button and the two
 * balances above it. MissionUIManager gets references to all of these, plus two recipes, one for a
 * mission row and one for the mission manager, so no row is built here. BuildRow is the recipe for
 * a row: it lays out the card and gives MissionUI the parts and colours to switch between. Goin
 * fly from icons in the column to the goin counter through GlobalCoinVfx.
 */
#include "content/screens/missions_scene.h"

#include "content/screens/fly_in_icons.h"
#include "content/screens/kit/kit.h"
#include "engine/audio/audio_listener.h"
#include "engine/graphics/cameras/camera.h"
#include "game/menus/missions/mission_manager.h"
#include "game/menus/missions/mission_ui.h"
#include "game/menus/missions/mission_ui_manager.h"
#include "game/presentation/fly_ins/global_coin_vfx.h"

namespace dustup {
namespace {

using namespace kit;

constexpr Vec2 kRowSize{1000, 164};
constexpr float kButtonHeight = 120;
/// The middle of a row's face, above its lip.
constexpr float kFaceY = 6;

// The button's face holds two icons side by side. They are kept above the lip by an inset as deep
// as the lip, so they look centred on the part that faces the player.
Button& AddRerollButton(GameObject& row) {
    const Place place = Place::Right({-372, kFaceY}, {172, kButtonHeight});
    const ButtonParts reroll = AddCardButton(row, "Reroll", kCard, place);
    reroll.button.disabledHue = kGrey;
    const LayoutGroup& icons = AddRow(reroll.face, "Content", 0, Place::Fill({.bottom = kCard.lip}));
    AddIcon(icons, "video", Place::Sized(72, 72));
    AddIcon(icons, "reroll", Place::Sized(68, 68));
    AddWaitingMark(reroll.button);
    return reroll.button;
}

// Offsets give the middle of a part, so this button covers 18 to 278 from the row's right edge.
// Reroll covers 286 to 458 and the slot 476 to 544, so a wider button here means moving both of
// them.
void AddClaimButton(MissionUI& row) {
    const ButtonParts claim = AddButton(row, "Claim", {}, Place::Right({-148, kFaceY}, {260, kButtonHeight}));
    const Place face = Place::Fill({.bottom = claim.face.style.lip});
    row.ClaimBtn = claim.button;
    // The icon, the label and the reward hang on one group, so the whole offer can be switched off
    // at once. The claimed mark fills the same area, so the two are meant to take turns.
    row.claimOffer = AddGroup(claim.face, "Offer", face);
    AddIcon(*row.claimOffer, "goin", Place::Left({60, 0}, {76, 76}));
    AddText(*row.claimOffer, "CLAIM", kLabelText.Sized(32), Place::Right({-90, 18}, {140, 40}));
    row.rewardText = AddText(*row.claimOffer, "", kLabelText.Sized(42), Place::Right({-90, -21}, {140, 50}));
    row.claimedMark = AddText(claim.face, "CLAIMED", kLabelText.Sized(40), face).Owner();

    // One hue for each kind of mission. All three are set on every row, since the recipe doesn't
    // know which kind the row will show.
    row.dailyClaimSprite = kGreen;
    row.weeklyClaimSprite = kGoo;
    row.secretClaimSprite = kGrape;
}

void BuildRow(GameObject& object) {
    object.Add<RectTransform>().SetPlace(Place::Center({0, 0}, kRowSize));
    object.Add<Panel>().style = kCard;
    object.Add<PopIn>();

    auto& row = object.Add<MissionUI>();
    row.openHue = kCream;
    row.readyHue = kGold;
    // A copy of the shared ink style, so the muted colour set on it stays with this text.
    TextStyle task = kInkText.Sized(40).Left().Wrapped();
    task.mutedColor = kMutedColor;
    // Covers 34 to 438 from the left edge of a row 1000 wide. The slot begins at 456, which leaves
    // 18 between them.
    row.missionText = AddText(object, "", task, Place::Left({236, kFaceY}, {404, 124}));

    const PanelStyle dent{Hue::Flat(kCream.lip.WithAlpha(0.7f)), 18};
    const Panel& slot = AddPanel(object, "Slot", dent, Place::Right({-510, kFaceY}, {68, 68}));
    // Larger than its slot on purpose: 96 against 68, so the tick sticks out on all sides,
    // furthest at the top with 20.
    row.CheckedDoneImage = AddIcon(slot, "check", Place::Center({4, 6}, {96, 96}));
    row.RerollBtn = AddRerollButton(object);
    row.TempBtn =
        AddButton(object, "FreeReroll", {kRed, {}, "reroll"}, Place::TopLeft({16, -16}, {64, 64})).button;
    AddClaimButton(row);
}

GameObject& AddHeader(GameObject& list, std::string_view title, Color color) {
    constexpr float kTitleWidth = 250;
    GameObject& header = AddGroup(list, std::string(title), Place::Sized(kRowSize.x, 76));
    AddText(header, title, kValueText.Sized(52).In(color).Left(),
            Place::Left({kTitleWidth / 2 + 12, -8}, {kTitleWidth, 64}));
    // The line takes what the title leaves: 1000 - 250 = 750. Its middle lies half of that from
    // the right edge, so it ends flush with the row.
    const float length = kRowSize.x - kTitleWidth;
    AddPanel(header, "Rule", {Hue::Flat(color.WithAlpha(0.6f)), kRound},
             Place::Right({-length / 2, -8}, {length, 8}));
    return header;
}

}  // namespace

void BuildMissionsScene(Scene& scene) {
    scene.Add<Camera>().Owner().Add<AudioListener>();
    auto& screen = scene.Add<MissionUIManager>();
    screen.UIMissionPrefab = {"Mission", BuildRow};
    screen.missionManager = {"MissionManager", [](GameObject& object) { object.Add<MissionManager>(); }};

    GameObject& canvas = AddCanvas(scene, "Missions Canvas");
    AddBackdrop(canvas, {0.5f, 0.88f});
    GameObject& column = AddSafeColumn(canvas);
    AddText(column, "MISSIONS", kTitleText.Sized(92), Place::Top({0, -256}, {700, 110}));

    ScrollView& list = AddList(column, "Missions", 1, 16, Place::Fill({.top = 300}));
    screen.verticalScrollBar = list;
    // The headers below are created inside this object, so it has to be set before them.
    screen.Content = list.content->Owner();
    screen.daily = AddHeader(*screen.Content, "DAILY", kBlue.top);
    screen.weekly = AddHeader(*screen.Content, "WEEKLY", kGold.top);
    screen.secret = AddHeader(*screen.Content, "SECRET", kRed.top);

    screen.backButton = AddBackButton(column).button;
    screen.playerCurrentCoin =
        ShowBalance(AddCounter(column, "coin", Place::TopRight({-495, kHeaderY}, {300, 84})),
                    BalanceCounter::Currency::Coins);
    // A claim's goin counts up a few a frame.
    screen.playerCurrentGoin =
        ShowBalance(AddCounter(column, "goin", Place::TopRight({-175, kHeaderY}, {270, 84})),
                    BalanceCounter::Currency::Goin, BalanceCounter::Pace::Count);
    screen.GoinVfxHandler = canvas.Add<GlobalCoinVfx>();
    // The target is the icon beside the goin counter, so playerCurrentGoin must be set by now.
    screen.GoinVfxHandler->coins = {AddFlyInIcons(column, "goin"), IconOfCounter(*screen.playerCurrentGoin)};
}

}  // namespace dustup
