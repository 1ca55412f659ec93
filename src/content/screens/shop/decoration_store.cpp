/*
 * Builds the store for furniture: a preview window on top, a caption below it, then a sheet with a
 * scrolling grid and a row of buttons at the foot. MagazineItemPlacer gets the card recipe, the
 * previews' stand and the grid to fill. MagazineItemMaps gets the texts and buttons for the chosen
 * item, and UIMagazine the back button and the video offer. The parts are stacked by heights
 * measured from the foot of the column, so the constants below depend on each other.
 */
#include "content/screens/shop/decoration_store.h"

#include "content/effects/prize_effects.h"
#include "content/screens/fly_in_icons.h"
#include "content/screens/shop/shop_grid.h"
#include "engine/audio/audio_listener.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/particles/particle_effect.h"
#include "engine/graphics/renderer.h"
#include "game/core/save/bank.h"
#include "game/economy/decorations/decoration_template.h"
#include "game/economy/decorations/magazine_item_maps.h"
#include "game/economy/decorations/magazine_item_placer.h"
#include "game/economy/decorations/ui_magazine.h"
#include "game/presentation/fly_ins/goin_collection_vfx.h"

namespace dustup {
namespace {

using namespace kit;

// From the foot of the column.
constexpr float kActionsTop = 230;
constexpr float kSheetTop = 1000;
constexpr float kCaptionTop = kSheetTop + 200;

constexpr float kPreviewSize = 440;
constexpr float kPreviewTilt = -17;

MagazineItemPlacer& AddPreviews(Scene& scene, GameObject& window) {
    GameObject& stand = AddModelStand(window, "Previews", kPreviewSize, Place::Center({0, 62}, {0, 0}));
    stand.SetLocalRotation(Euler(kPreviewTilt, 0, 0));
    auto& placer = stand.Add<MagazineItemPlacer>();
    placer.v3PlaceHolderPrefab = ShopButtonPrefab();
    // The shop icon is the first lastObject, so the placer has something on show before an item is
    // picked.
    placer.lastObject = AddIcon(window, "shop", Place::Sized(380, 380)).Owner();
    placer.lastObject->Add<Breathe>();

    for (const auto& item : LoadDecorationTemplates())
        scene.WarmUp([&stand, item] { stand.SpawnChild(item->prefab, {.active = false}).Add<PopIn>(); });
    return placer;
}

void AddCaption(MagazineItemMaps& store, GameObject& column) {
    // Both texts greet the player until an item is chosen. The lower one fills 1015 to 1125 above
    // the foot, and the name begins right there.
    store.selectedName = AddText(column, "Furnish your office", kGoldText.Sized(64),
                                 Place::Bottom({0, kSheetTop + 165}, {1000, 80}));
    store.funnyDescription =
        AddText(column, "All you buy can be smashed for coins, and is back every 12 hours.",
                kValueText.Sized(42).Wrapped(), Place::Bottom({0, kSheetTop + 70}, {900, 110}));
}

void AddTill(MagazineItemMaps& store, GameObject& column, GameObject& window) {
    // Buy, Equip and the panel behind them share one middle. The panel is 24 smaller both ways, so
    // either button covers it with 12 to spare on each side, and its text shows only when both are
    // hidden.
    const Place place = Place::BottomRight({-kSideMargin - 300, 125}, {600, 170});
    AddText(AddPanel(column, "Till", kInset, Place::BottomRight(place.offset, place.size - 24.f)),
            "Pick something new", kMutedText.Sized(44));
    const ButtonParts buy = AddButton(column, "Buy", {kGreen, "0", "goin"}, place);
    store.buyBtn = buy.button;
    store.currentSelectedPrice = buy.label;
    store.equipBtn = AddButton(column, "Equip", {kBlue, "EQUIP"}, place).button;
    buy.OnClick(AddConfettiEffect(AddModelStand(window, "Confetti", kCanvasEffectScale)),
                &ParticleEffect::Play);
}

void AddVideoOffer(UIMagazine& screen, GameObject& column, BalanceCounter& balance) {
    // Half the width is added to the margin, so the left edge lies on the margin. The till does
    // the same on the right.
    const Place place = Place::BottomLeft({kSideMargin + 185, 125}, {370, 150});
    const ButtonParts video = AddButton(column, "FreeGoin", {kPink, "+100", "video"}, place)
                                  .OnClick(screen, &UIMagazine::Watch100PlusGoinRewardedVideo);
    // Relies on the button's first child being the one that holds its content, so the goin joins
    // the label there. The video icon and the label are then made smaller to leave room for it.
    AddIcon(video.Object().Child(0), "goin", Place::Sized(68, 68));
    video.icon->Frame().SetSize({76, 76});
    video.label->style.size = 56;
    AddWaitingMark(video.button);
    screen.goinButton = video.Object();

    screen.goinVfx = screen.Owner().Add<GoinCollectionVfx>();
    // The flying goin get a group of their own at the button's place. They start there without
    // being children of the button, so hiding it doesn't hide them.
    screen.goinVfx->goins = {AddFlyInIcons(AddGroup(column, "Reward", place), "goin"),
                             IconOfCounter(balance)};
    screen.goinVfx->goinText = balance;
}

}  // namespace

void BuildDecorationStore(Scene& scene) {
    scene.Add<Camera>().Owner().Add<AudioListener>();
    GameObject& canvas = AddCanvas(scene, "Store Canvas");
    AddBackdrop(canvas, {0.5f, 0.75f});
    GameObject& column = AddSafeColumn(canvas);
    GameObject& window = AddGroup(column, "Window", Place::Fill({.top = 180, .bottom = kCaptionTop}));
    MagazineItemPlacer& placer = AddPreviews(scene, window);

    AddShopSheet(column, kSheetTop);
    // The grid fills the sheet from the top of the button row to just under the sheet's outline,
    // which is 770 less the outline. Its place wants the middle, hence half the height on top of
    // kActionsTop.
    const float gridHeight = kSheetTop - kOutline - kActionsTop;
    const Place gridPlace = Place::Bottom({0, kActionsTop + gridHeight / 2}, {1080, gridHeight});
    placer.ContentParent = AddShopGrid(column, "Decorations", gridPlace).content->Owner();

    auto& store = scene.Add<MagazineItemMaps>();
    AddCaption(store, column);
    AddTill(store, column, window);

    const ShopHeader header = AddShopHeader(column, "STORE", "goin");
    scene.Add<Bank>();
    auto& screen = scene.Add<UIMagazine>();
    screen.backBtn = header.back.button;
    AddVideoOffer(screen, column, ShowBalance(header.balance, BalanceCounter::Currency::Goin));
    // Comes last, when the store's cameras, canvas and components are all in the scene.
    Renderer::WarmUp(scene);
}

}  // namespace dustup
