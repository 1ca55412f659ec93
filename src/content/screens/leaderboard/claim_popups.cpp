/*
 * Builds two hidden pop-ups, one for a weapon and one for a skin, which share a canvas column, a
 * showroom window and a single ItemClaim. When the claim raises Picked with an item id, both
 * pop-ups rewrite their title and name from the catalogue. The video button of each calls its own
 * claim method on the hub, and the decline button closes the pop-ups. The common parent and each
 * pop-up are hidden separately, so both levels have to be switched on before one of them is seen.
 */
#include "content/screens/leaderboard/hub_panels.h"
#include "content/screens/shop/showroom.h"
#include "game/economy/catalogue/claim_panels.h"
#include "game/economy/catalogue/item_template.h"
#include "game/economy/claims/item_claim.h"
#include "game/economy/shop/weapon_preview.h"
#include "game/economy/skins/skin_applier.h"

namespace dustup {
namespace {

using namespace kit;

// What the fighter leaves free, above and below.
constexpr float kTitleHeight = 400;
constexpr float kTextsHeight = 640;

std::string_view TitleFor(Item kind) {
    switch (kind) {
        case Item::weapon: return "TRY A WEAPON";
        case Item::exoticPeople: return "FREE HERO";
        default: return "FREE SKIN";
    }
}

/// Returns its video button, whose parent is the pop-up.
GameObject& AddPopup(GameObject& column, PanelManager& hub, ItemClaim& claim, std::string buttonName,
                     std::string_view terms, void (PanelManager::*onClaim)()) {
    GameObject& popup = Hidden(AddGroup(column, buttonName + " Popup"));
    popup.Add<ClaimPanels>();
    // The pop-up stands in for both root and column of a page, because it already lies inside the
    // safe column.
    const RibbonParts ribbon = AddPageTitle({popup, popup}, "", kGold);
    Text& name = AddText(popup, "", kGoldText.Sized(96), Place::Bottom({0, 570}, {1000, 130}));
    AddText(popup, terms, kValueText.In(kQuietColor), Place::Bottom({0, 465}, {1000, 70}));
    // The title and name are captured by reference, so the subscription is tied to the pop-up that
    // owns them. The id has to be one that FindItemTemplate knows, as the result is used directly.
    claim.Picked.Subscribe(&popup, [&title = ribbon.title, &name](int id) {
        const ItemTemplatePtr item = FindItemTemplate(id);
        title.SetText(TitleFor(item->ItemType));
        name.SetText(item->prefab.name);
    });

    AddDeclineButton(popup, "NoThanks", "No thanks", kDeclinePlace)
        .OnClick(hub, &PanelManager::ClosePopupPanels);
    // The name is moved from here, so this has to stay the last use of it; the pop-up's own name
    // was made from it above.
    GameObject& button = AddVideoButton(popup, std::move(buttonName), "GET IT", kMainActionPlace)
                             .OnClick(hub, onClaim)
                             .Object();
    button.Add<Breathe>();
    return button;
}

}  // namespace

void AddClaimPopups(Scene& scene, PanelManager& hub) {
    GameObject& popups = Hidden(scene.Create("Claim Popups"));
    GameObject& column = AddSafeColumn(MakeCanvas(popups.CreateChild("Claim Canvas")));
    hub.popupsPanel = popups;

    const Showroom showroom = AddShowroom(
        scene, AddRect(column, "Window", Place::Fill({.top = kTitleHeight, .bottom = kTextsHeight})));
    showroom.applier.OnClaim = true;
    showroom.fighter.SetActive(false);
    // Under the hidden parent the showroom appears and disappears together with the pop-ups.
    showroom.set.SetParent(&popups);
    // The rays are centred on the free strip instead of the canvas: (640 - 400) / 2 puts them 120
    // above the middle.
    AddGlory(*showroom.set.GetInChildren<Canvas>(),
             Place::Center({0, (kTextsHeight - kTitleHeight) / 2}, {900, 900}));
    AddWeaponPreview(scene, showroom).manualPreview = true;

    auto& claim = scene.Add<ItemClaim>();
    hub.weaponClaimButton = AddPopup(column, hub, claim, "ClaimWeapon", "Start the next round with it",
                                     &PanelManager::WeaponClaimButtonClicked);
    hub.skinClaimButton =
        AddPopup(column, hub, claim, "ClaimSkin", "Yours to keep", &PanelManager::SkinClaimButtonClicked);
    hub.weaponPopupPanel = hub.weaponClaimButton->Parent();
    hub.skinPopupPanel = hub.skinClaimButton->Parent();
}

}  // namespace dustup
