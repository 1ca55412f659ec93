/*
 * Builds the pill with the player's flag and name and the hidden card for editing both, and gives
 * their parts to FlagPanel. Pill and card share one parent, the info panel, so moving that panel
 * carries both. Two empty groups mark where it rests and where it goes for editing. The flag
 * buttons are not made here: the panel gets a prefab whose function builds one.
 */
#include "content/screens/home/name_editor.h"

#include "content/screens/flags.h"
#include "content/screens/home/home_screen.h"
#include "content/screens/kit/kit.h"
#include "game/menus/home/flag_panel.h"

namespace dustup {
namespace {

using namespace kit;

constexpr int kFlagColumns = 4;

// Runs on the bare object of each new flag button. FlagButton must be added before the click is
// subscribed to it.
void BuildFlagButton(GameObject& object) {
    object.Add<RectTransform>().SetPlace(Place::Sized(168, 128));
    auto& flag = object.Add<FlagButton>();
    object.Add<Button>().onClick.Subscribe(&flag, &FlagButton::Clicked);
    // Added before the picture, so it shows only as a rim around it. The flag is 144 wide on a
    // button of 168, and the mark reaches 2 further out, which leaves 14 of gold at each side.
    flag.chosenMark = AddPanel(object, "Chosen", {kGold, 24}, Place::Fill(Insets::All(-2))).Owner();
    flag.picture = AddFlag(object, Place::Center({0, 0}, kFlagSize * 1.8f));
}

void AddScrollArrow(Under card, FlagPanel& editor, bool up) {
    const Place place = Place::Right({-88, up ? 220 : -320}, {});
    const ButtonParts arrow = AddIconButton(card, up ? "FlagsUp" : "FlagsDown", up ? "back" : "next", place);
    // A quarter turn clockwise makes the left-pointing arrow point up and the right-pointing one
    // down, so one angle serves both.
    arrow.icon->Owner().SetLocalRotation(Euler(0, 0, -90));
    arrow.OnClick(editor, [&editor, up] { editor.ScrollClciked(up); });
}

/// The card that opens around the name's pill, whose middle is 200 below its top.
GameObject& AddEditCard(Under info, FlagPanel& editor) {
    // Half the height less the offset, 690 - 490, gives those 200. If the height changes, the
    // offset must change by half as much, or the name field and large flag no longer line up with
    // the pill.
    const Panel& card = AddPanel(info, "Edit Mode", kPanel, Place::Center({0, -490}, {1000, 1380}));
    AddRibbon(card, "Who are you?", kBlue, Place::Top({0, 10}, {700, 140}));

    editor.nameField = AddTextField(card, "NameField", "", Place::Top({108, -200}, {700, 124}));
    // Submitting the text does the same as pressing DONE.
    editor.nameField->onSubmit.Subscribe(&editor, &FlagPanel::ConfirmButtonClicked);

    // The insets keep the flags clear of the name field above, the DONE button below and the
    // arrows at the right.
    const Panel& well = AddPanel(card, "Flags", kWell, Place::Fill({30, 170, 300, 270}));
    editor.flagWindow = AddList(well, "Flag Window", kFlagColumns, 20);
    editor.flagPrefab = {"Flag", BuildFlagButton};
    AddScrollArrow(card, editor, true);
    AddScrollArrow(card, editor, false);

    AddButton(card, "ConfirmName", {kGreen, "DONE"}, Place::Bottom({0, 144}, {600, 180}))
        .OnClick(editor, &FlagPanel::ConfirmButtonClicked);
    return card.Owner();
}

}  // namespace

GameObject& AddNameEditor(Under column) {
    auto& editor = AddWidget<FlagPanel>(column, "Flag Panel");
    Panel& dimmer = AddDimmer(editor);
    // Endless rather than column-sized, so that the dimming also covers what lies outside the safe
    // column.
    dimmer.Frame().SetPlace(Place::Sized(kEndless, kEndless));
    // Switches off only the panel component, while its object stays active.
    dimmer.SetEnabled(false);
    editor.BG = dimmer;

    // Shared by the marker and the info panel, so the panel starts exactly at its resting
    // position.
    const Place home = Place::Top({260, kProfileY}, {0, 0});
    editor.defaultPoisition = AddGroup(editor, "Default Position", home);
    // With the panel here, the card reaches from 670 above the middle of the editor to 710 below
    // it.
    editor.endPosition = AddGroup(editor, "End Position", Place::Center({0, 470}, {0, 0}));
    GameObject& info = AddGroup(editor, "Info Panel", home);
    editor.infoPanel = info;

    const Panel& pill = AddPanel(info, "Name", {kCream, kRound, kThinOutline, kInk}, Place::Sized(480, 84));
    editor.flagImage = AddFlag(pill, Place::Left({70, 0}, kFlagSize));
    editor.playerNameText = AddText(pill, "PLAYER", kInkText, Place::Fill({122, 96}));

    // The whole pill is the button, with some room to miss it by.
    const ButtonParts edit = AddCardButton(info, "EditName", {Hue::Flat(kClear)}, Place::Sized(480, 120));
    AddIcon(edit.face, "pencil", Place::Right({-56, 0}, {64, 64}));
    editor.editButton = edit.OnClick(editor, &FlagPanel::EditButtonClicked).Object();

    GameObject& card = Hidden(AddEditCard(info, editor));
    editor.editMode = card;
    editor.chosenFlagImage = AddFlag(card, Place::TopLeft({128, -200}, kFlagSize * 2.1f));
    return editor.Owner();
}

}  // namespace dustup
