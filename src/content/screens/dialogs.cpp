/*
 * Builds four pop-ups out of kit parts and registers each as a prefab, a name with a build
 * function, under its resource path. Installing stores only the functions, so no dialog object
 * exists until a prefab is built. Three of the pop-ups share one path for canvas, dimmer and panel
 * and another for the two answer buttons; the toast has neither dimmer nor buttons. The container
 * component on each panel receives references to the parts it works with.
 */
#include "content/screens/dialogs.h"

#include "content/screens/home/tutorial_hints.h"
#include "content/screens/kit/kit.h"
#include "game/menus/dialogs/dialog_resources.h"
#include "game/menus/dialogs/message_container.h"
#include "game/menus/dialogs/quit_dialogs.h"
#include "game/menus/dialogs/warning_container.h"

namespace dustup {
namespace {

using namespace kit;

// The height of an open dialog's centre above the middle of the canvas; the closed place adds the
// drop to it.
constexpr float kOpenHeight = 60;

/// A cream panel over a dimmed screen, waiting above the place where it opens.
template <class Dialog>
Dialog& AddDialog(GameObject& root, Vec2 size) {
    MakeCanvas(root, kDialogOrder);
    GameObject& dimmer = Hidden(AddDimmer(root)).Owner();
    const Place closed = Place::Center({0, kOpenHeight + Dialog::kDrop}, size);
    auto& dialog = AddPanel(root, "Dialog", kPanel, closed).Owner().template Add<Dialog>();
    dialog.darkBG = dimmer;
    return dialog;
}

// Dialog must have OKClicked and CancelClicked. Each text serves as both object name and label.
// The widths differ, yet the pair is centred: the left button spans -390 to -70 and the right one
// -30 to 390.
template <class Dialog>
void AddAnswers(Dialog& dialog, std::string_view ok, std::string_view cancel) {
    AddButton(dialog, std::string(ok), {kRed, ok}, Place::Bottom({-230, 140}, {320, 160}))
        .OnClick(dialog, &Dialog::OKClicked);
    AddButton(dialog, std::string(cancel), {kGreen, cancel}, Place::Bottom({180, 140}, {420, 160}))
        .OnClick(dialog, &Dialog::CancelClicked);
}

void BuildExitDialog(GameObject& root) {
    auto& dialog = AddDialog<ExitMessageContainer>(root, {900, 560});
    AddRibbon(dialog, "Leaving?", kGrape, Place::Top({0, 0}, {560, 140}));
    dialog.messageText = AddText(dialog, "", kInkText.Sized(64), Place::Top({0, -210}, {800, 100}));
    AddAnswers(dialog, "Exit", "Stay");
}

void BuildPauseDialog(GameObject& root) {
    auto& dialog = AddDialog<PauseMessageContainer>(root, {1000, 740});
    // The ribbon's own title serves as the message text here, so whatever the container writes
    // there becomes the heading.
    dialog.messageText = AddRibbon(dialog, "", kBlue, Place::Top({0, 0}, {560, 140})).title;
    AddLessons(dialog, Place::Top({0, -290}, {964, 320}));
    AddAnswers(dialog, "Quit", "Resume");
}

void BuildWarningDialog(GameObject& root) {
    auto& dialog = AddDialog<WarningContainer>(root, {900, 760});
    AddRibbon(dialog, "New Game +", kGold, Place::Top({0, 0}, {620, 140}));
    AddText(dialog, "Climb the ranks again?\nRank, score and keys start over.", kInkText.Sized(52),
            Place::Top({0, -235}, {780, 200}));
    AddText(dialog, "You keep your maps, skins, weapons, coins and goin.", kMutedText.Sized(40).Wrapped(),
            Place::Top({0, -420}, {740, 120}));
    AddAnswers(dialog, "Reset", "Cancel");
}

void BuildToast(GameObject& root) {
    GameObject& top =
        AddGroup(AddSafeColumn(MakeCanvas(root, kToastOrder)), "Top", Place::Top({0, 0}, {0, 0}));
    // After a drop of kDrop the centre lies 310 below the top of the safe column, which puts the
    // toast's edges at 195 and 425 below it.
    const Place closed = Place::Center({0, MessageContainer::kDrop - 310}, {960, 230});
    auto& toast = AddPanel(top, "Toast", kPanel, closed).Owner().Add<MessageContainer>();
    toast.messageText = AddText(toast, "", kInkText.Sized(52), Place::Fill({40, 40, 20, 34}));
}

void Install(std::string_view path, void (*build)(GameObject&)) {
    // The prefab is named after what follows the first slash, so "a/b" gives "b". Without a slash,
    // find returns npos, adding 1 wraps it to 0, and the whole path becomes the name.
    const std::string name(path.substr(path.find('/') + 1));
    Resources::Get().Add(std::string(path), std::make_shared<const Prefab>(Prefab{name, build}));
}

}  // namespace

void InstallDialogs() {
    Install(kToastResource, BuildToast);
    Install(kWarningResource, BuildWarningDialog);
    Install(kExitResource, BuildExitDialog);
    Install(kPauseResource, BuildPauseDialog);
}

}  // namespace dustup
