/*
 * Shows the saved name and flag and lets the player edit both. Creation builds a button per flag
 * sprite and gathers the objects that editing hides. Editing swaps these for the editor and slides
 * the panel; a clicked flag changes the pictures at once, but name and flag are saved only by
 * ConfirmButtonClicked.
 */
#include "game/menus/home/flag_panel.h"

#include "engine/platform/prefs.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "engine/ui/utf8.h"
#include "game/menus/home/ui_tutorial.h"

namespace dustup {
namespace {

constexpr std::string_view kDefaultName = "PLAYER";
constexpr std::string_view kHiddenWhileEditing[] = {UITutorial::kCanvasName, "Header", "Setting Parent"};
constexpr float kMoveSeconds = 0.5f;
constexpr float kScrollStep = 0.1f;

}  // namespace

std::string FlagPanel::StoredName() {
    // Cleaned before it is checked, so a saved name that cleaning leaves empty or blank also falls
    // back to the default.
    const std::string name = CleanLine(Prefs::Get().GetString(PLAYER_NAME), kLongestName);
    return CheckNameValidation(name) ? name : std::string(kDefaultName);
}

bool FlagPanel::CheckNameValidation(std::string_view name) {
    return name.find_first_not_of(' ') != std::string_view::npos;
}

void FlagPanel::OnCreate() {
    MakeFlagButtons();

    if (!Prefs::Get().HasKey(PLAYER_NAME)) Prefs::Get().SetString(PLAYER_NAME, kDefaultName);
    nameField->maxCharacters = kLongestName;
    ShowName(StoredName());

    for (const std::string_view name : kHiddenWhileEditing) {
        // Objects that aren't in this scene are left out, so SetEditing needs no null check.
        if (GameObject* object = World::Get().FindObject(name)) objectsToHidden.push_back(object);
    }
}

void FlagPanel::MakeFlagButtons() {
    const std::string storedFlag = Prefs::Get().GetString(FLAG_NAME);
    for (const SpritePtr& flag : Resources::Get().LoadAll<const Sprite>(kFlagFolder)) {
        GameObject& button = flagWindow->content->Owner().SpawnChild(flagPrefab);
        button.name = "Flag " + flag->name;
        button.Require<FlagButton>().picture->sprite = flag;
        if (flag->name == storedFlag) flagImage->sprite = flag;
    }
    // Runs even if no sprite matched the saved name: the picture already on flagImage then counts
    // as the choice, and the second picture and the marks follow it.
    SetFlagImage(flagImage->sprite);
}

void FlagPanel::ShowName(const std::string& name) {
    playerNameText->SetText(name);
    nameField->placeholder->SetText(name);
}

void FlagPanel::EditButtonClicked() {
    SetEditing(true);
    // The emptied field lets the placeholder show the current name, and confirming without typing
    // keeps that name.
    nameField->SetText("");
    nameField->Focus();
}

void FlagPanel::ConfirmButtonClicked() {
    SetEditing(false);

    // Typing only spaces counts as typing nothing, so the stored name stays.
    const std::string name = CheckNameValidation(nameField->String()) ? nameField->String() : StoredName();
    ShowName(name);
    Prefs::Get().SetString(PLAYER_NAME, name);
    // Needs a sprite on flagImage, since its name is what MakeFlagButtons matches at the next
    // start.
    Prefs::Get().SetString(FLAG_NAME, flagImage->sprite->name);
}

void FlagPanel::SetEditing(bool editing) {
    isEditing = editing;
    editMode->SetActive(editing);
    BG->SetEnabled(editing);
    editButton->SetActive(!editing);
    playerNameText->Owner().SetActive(!editing);
    for (GameObject* object : objectsToHidden) object->SetActive(!editing);

    const Vec3 place = (editing ? endPosition : defaultPoisition)->LocalPosition();
    // Confirming within the half second of the opening move must stop that move before the panel
    // turns back.
    CancelTweens(*infoPanel);
    StartTween(*infoPanel, kMoveSeconds).LocalMoveTo(place).With(type).InRealTime();
}

void FlagPanel::ScrollClciked(bool isUp) {
    flagWindow->SetValue(flagWindow->Value() + (isUp ? kScrollStep : -kScrollStep));
}

void FlagPanel::SetFlagImage(SpritePtr flag) {
    flagImage->sprite = chosenFlagImage->sprite = std::move(flag);
    // Each button is compared with the new sprite, so the old mark goes off in the same pass that
    // sets the new one.
    flagWindow->Owner().ForEachInChildren<FlagButton>([&](FlagButton& button) {
        button.chosenMark->SetActive(button.picture->sprite == flagImage->sprite);
    });
}

void FlagButton::Clicked() { Owner().GetInParents<FlagPanel>()->SetFlagImage(picture->sprite); }

}  // namespace dustup
