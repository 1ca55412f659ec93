/*
 * Builds the overlay of a running round on one hidden canvas: portraits of the bots, pointers to
 * fighters off the screen, the victory ribbon and the key collection. Portraits and pointers are
 * handed over as recipes, which UIIconManager and each MassControl use to make their own copies.
 * UIManager keeps the canvas and the key collection.
 */
#include "content/screens/round/hud.h"

#include "content/effects/prize_effects.h"
#include "content/screens/home/home_screen.h"
#include "content/screens/kit/kit.h"
#include "content/screens/round/victory.h"
#include "content/skins/skin_figure.h"
#include "engine/graphics/particles/particle_effect.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/results/key_collection.h"
#include "game/economy/catalogue/item_template.h"
#include "game/fighters/brain/mass_control.h"
#include "game/presentation/hud/ui_icon_manager.h"
#include "game/presentation/hud/window_quest_pointer.h"

namespace dustup {
namespace {

using namespace kit;

constexpr std::string_view kSkinFolders = "ShopItems/Skins";
constexpr float kPortraitSize = 120;

void BuildBotIcon(GameObject& icon) {
    icon.Add<RectTransform>().SetPlace(Place::Sized(kPortraitSize, kPortraitSize));
    icon.Add<Panel>().style = {kCream, kRound, kOutline, kInk, 0, 8};
    // The cross starts hidden on top of the portrait's panel, so a new icon shows a bot that is
    // still in play.
    Image& cross = Hidden(AddIcon(icon, "cross", Place::Fill()));
    cross.Owner().Add<PopIn>();
}

void AddBotIcons(Scene& scene, GameObject& column) {
    auto& icons = scene.Add<UIIconManager>();
    icons.IconPlaceHolder = {"Icon", BuildBotIcon};
    icons.IconLayout =
        AddRow(column, "Bot Icons", 10, Place::Top({0, -246}, {Canvas::kWidth, kPortraitSize}));
    // A point without size, 350 above the centre of the column.
    icons.middleOfScreen = AddGroup(column, "Middle", Place::Center({0, 350}, {0, 0}));
    // Portraits are found by item type first and prefab name second, so a skin's prefab name must
    // be unique within its type.
    for (const ItemTemplatePtr& skin : LoadItemTemplates(kSkinFolders)) {
        icons.portraits[skin->ItemType][skin->prefab.name] = SkinPortrait(skin->UNIQUE_ID);
    }
}

void BuildPointer(GameObject& pointer) {
    pointer.Add<Window_QuestPointer>();
    // Only the picture is hidden. The object with Window_QuestPointer stays active and can go on
    // working while no arrow shows.
    Hidden(AddImage(pointer, "Pointer", Icon("pointer"), Place::Center({-16, 0}, {124, 124})));
}

void AddPointers(Scene& scene, GameObject& canvas) {
    GameObject& pointers = AddGroup(canvas, "Pointers");
    // Walks the scene's roots as they are now, so a fighter added later gets neither the recipe
    // nor the canvas from here.
    for (int i = 0; i < scene.RootCount(); ++i) {
        scene.RootAt(i).ForEachInChildren<MassControl>([&](MassControl& fighter) {
            fighter.offScreenIndicator = {"Bot Pointer", BuildPointer};
            fighter.uiCanvas = pointers;
        });
    }
}

KeyCollection& AddKeys(GameObject& column) {
    auto& keys = AddWidget<KeyCollection>(column, "Key Collection");
    GameObject& holder = AddGroup(keys, "Round Keys", kKeyRowPlace);
    keys.keyParent = holder.Require<RectTransform>();

    const GameObject& row = AddKeyRow(holder, Place::Fill()).Owner();
    // Takes the first three children of the row by position, so AddKeyRow must give at least
    // three, each with an Image.
    keys.target01 = row.Child(0).Require<Image>();
    keys.target02 = row.Child(1).Require<Image>();
    keys.target03 = row.Child(2).Require<Image>();
    keys.goldenKeySprite = Icon("key");

    keys.boxGift = Hidden(AddIcon(holder, "gift", Place::Center({0, 6}, {124, 124})));
    keys.boxGift->Owner().Add<PopIn>();
    keys.transitionsVfx = AddUnlockEffect(AddModelStand(holder, "Flash", kCanvasEffectScale / 2));

    // At the scale at which it lands, it is as large as its slot.
    keys.key = Hidden(AddIcon(keys, "key", Place::Center({0, 130}, {156, 156}))).Owner();
    // Starts at nothing, so the key can grow from zero once it is shown.
    keys.key->SetLocalScale(kZero);
    return keys;
}

}  // namespace

void AddHud(Scene& scene, UIManager& manager) {
    GameObject& canvas = Hidden(AddCanvas(scene, "HUD", kScreenOrder + 1));
    manager.HUD = canvas;
    // The pointers go on the canvas itself and not in the safe column, so they aren't bound to the
    // column's area.
    AddPointers(scene, canvas);

    GameObject& column = AddSafeColumn(canvas);
    AddVictory(column, manager);
    AddBotIcons(scene, column);
    manager.keyCollection = AddKeys(column);
}

}  // namespace dustup
