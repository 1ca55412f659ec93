/*
 * Builds the gift scene and hands its parts to LuckyBoxPanel, which takes the clicks on boxes and
 * buttons. The panel's BoxOpened event comes back to a handler here, which adds either the sum won
 * or a burst of confetti to the box. The panel must exist before the buttons and boxes are added,
 * because both fill its fields and subscribe to it.
 */
#include "content/screens/gift_scene.h"

#include "content/effects/prize_effects.h"
#include "content/screens/fly_in_icons.h"
#include "content/screens/kit/kit.h"
#include "engine/audio/audio_listener.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/graphics/renderer.h"
#include "game/economy/gifts/gift_item_placer.h"
#include "game/economy/gifts/lucky_box_panel.h"
#include "game/presentation/fly_ins/ui_collection_vfx.h"

namespace dustup {
namespace {

using namespace kit;

constexpr int kSide = 3;
constexpr float kBoxSize = 300;
// Leaves 22 between boxes. Three of them take 2 * 322 + 300 = 944 of the well's 1000, so 28 remain
// on either side.
constexpr float kBoxPitch = 322;
constexpr float kWellSize = 1000;
constexpr float kFigureUnit = 175;
/// The rules enlarge the coin in an opened box to two and a half times this.
constexpr float kCoinSize = 60;

/// Rocks a gift now and then for as long as it may be opened, each in its own turn.
class GiftRattle : public Component {
public:
    GiftRattle(Button& box, float turn) : box(box), turn(turn) {}

    void Update() override {
        constexpr float kDegrees = 7;
        // Only the part of the slow wave above 5/6 counts: 0.9 gives an urge of 0.4 and 1 gives 1,
        // while anything lower leaves the gift still. A box that can't be pressed gets 0, which
        // also sets its icon upright.
        const float urge = box->interactable ? std::max(0.f, Wave(3.2f, turn) * 6 - 5) : 0;
        // The angle is set afresh on every update rather than added to the last one, so the icon
        // can't drift.
        Owner().SetLocalRotation(Euler(0, 0, kDegrees * urge * Wave(0.2f)));
    }

private:
    Ref<Button> box;
    float turn;
};

void AddBox(LuckyBoxPanel& panel, int index) {
    // Turns the index into a column and a row counted from the middle box, with y upwards: 0 gives
    // (-1, 1) at the top left, 4 gives (0, 0) and 8 gives (1, -1).
    const Vec2 cell(index % kSide - 1, 1 - index / kSide);
    const ButtonParts box = AddCardButton(*panel.luckyBoxParent, "Box", kCard.In(kBlue),
                                          Place::Center(cell * kBoxPitch, Vec2(kBoxSize)));
    Image& icon = AddIcon(box.face, "gift", Place::Center({0, 8}, {226, 226}));
    // Reads the panel's coin sprite, which must be set by now. The scale makes that sprite 60
    // wide, and the enlargement then brings it to 150.
    icon.nativeScale = kCoinSize / panel.coin->size.x;
    icon.Owner().Add<GiftRattle>(box.button, static_cast<float>(index) * 0.37f);
    AddFlyInIcons(box.face, "coin");
    box.OnClick(panel, [&panel, &icon] { panel.BoxClicked(icon); });
}

void AddBoxes(LuckyBoxPanel& panel, GameObject& page) {
    const Panel& well = AddPanel(page, "Well", kWell, Place::Top({0, -720}, Vec2(kWellSize)));
    // The parent and the coin sprite must be in place before the loop, because AddBox reads both.
    panel.luckyBoxParent = AddGroup(well, "Boxes");
    panel.openedStyle = {Hue::Flat(Hex(0x2A1D5A)), kCard.radius};
    panel.goo = Icon("splash");
    panel.coin = Icon("coin");
    for (int i = 0; i < kSide * kSide; ++i) AddBox(panel, i);

    panel.figureParent = AddModelStand(well, "Won skin", kFigureUnit);
    ParticleEffect& confetti = AddConfettiEffect(AddModelStand(well, "Confetti", kCanvasEffectScale));
    // One confetti effect serves all nine boxes, so it is moved to the opened box before it plays.
    // A sum of zero or less means that the box held no coins.
    panel.BoxOpened.Subscribe(&confetti, [&confetti](GameObject& box, int coins) {
        if (coins > 0) {
            const Place foot = Place::Bottom({0, 52}, {kBoxSize, 80});
            AddText(box, fmt::format("+{}", coins), kGoldText.Sized(68), foot).Owner().Add<PopIn>();
        } else {
            confetti.Owner().SetPosition(box.Position());
            confetti.Play();
        }
    });
}

void AddActions(LuckyBoxPanel& panel, GameObject& page) {
    const Place main = Place::Bottom({0, 255}, {760, 196});
    // Two fields of the panel refer to this one button. It shares its place with the NEXT button
    // below, so the two would cover each other if both were shown.
    panel.videoButton = panel.adButton = AddVideoButton(page, "MoreBoxes", "3 MORE", main)
                                             .OnClick(panel, &LuckyBoxPanel::WatchRewardedVideoClicked)
                                             .Object();
    panel.doneButton = AddButton(page, "Next", {.label = "NEXT"}, main)
                           .OnClick(panel, &LuckyBoxPanel::ExitGiftScene)
                           .Object();
    panel.noThanks = AddDeclineButton(page, "NoThanks", "No thanks", Place::Bottom({0, 62}, {384, 120}))
                         .OnClick(panel, &LuckyBoxPanel::ExitGiftScene)
                         .Object();
    // All three buttons start hidden, and the panel holds the references needed to bring them out.
    for (GameObject* button : {panel.videoButton, panel.doneButton, panel.noThanks})
        Hidden(*button).Add<PopIn>();
}

}  // namespace

void BuildGiftScene(Scene& scene) {
    scene.Add<Camera>().Owner().Add<AudioListener>();
    GameObject& canvas = AddCanvas(scene, "Gift Canvas");
    AddBackdrop(canvas, {0.5f, 0.52f});
    GameObject& column = AddSafeColumn(canvas);

    auto& panel = canvas.Add<LuckyBoxPanel>();
    panel.giftItemPlacer = scene.Add<GiftItemPlacer>();
    GameObject& page = AddGroup(column, "Page", Place::Center({0, -82}, {1080, 1620}));
    AddRibbon(page, "OPEN 3 BOXES", kGold, Place::Top({0, -70}, {800, 156})).ribbon.Owner().Add<PopIn>();
    AddActions(panel, page);
    AddBoxes(panel, page);

    panel.boxesLeftText = AddCounter(column, "key", Place::TopRight({-150, kHeaderY}, {220, 84}));
    auto& flyIn = canvas.Add<UICollectionVFX>();
    flyIn.headerCoinText = ShowBalance(AddCounter(column, "coin", Place::TopLeft({200, kHeaderY}, {300, 84})),
                                       BalanceCounter::Currency::Coins);
    // Must follow the line that sets headerCoinText, since the icon is found from the counter's
    // text: it is the first child of that text's parent.
    flyIn.TargetRect = IconOfCounter(*flyIn.headerCoinText);
    // Stays last, so that the scene passed in already holds all that was built above.
    Renderer::WarmUp(scene);
}

}  // namespace dustup
