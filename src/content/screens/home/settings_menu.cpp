/*
 * Builds the gear and a tray of three setting buttons that slides out beneath it. A single
 * animated value, the openness, drives the tray: the clips move it between 0 and 1, and a binding
 * turns it into the tray's height and visibility. VibrationSetting has two jobs here, since it
 * also takes the gear's click and holds the tray's animator.
 */
#include "content/screens/home/settings_menu.h"

#include "content/screens/kit/kit.h"
#include "engine/animation/animator.h"
#include "game/menus/dialogs/warning_container.h"
#include "game/menus/home/ui_start_menu.h"
#include "game/presentation/effects/vibration_setting.h"
#include "game/presentation/sound/sound_setting.h"

namespace dustup {
namespace {

using namespace kit;

// The index that ties the clips to the binding, not an amount; both must use the same one.
constexpr int kOpenness = 0;
constexpr float kDropSeconds = 0.25f;
constexpr float kPitch = 144;  ///< From one button to the next.
constexpr float kTrayWidth = 160;
// Must match the number of rows added below, since the open tray's height is reckoned from it.
constexpr int kSettingCount = 3;

// Equal ends give a clip that holds still, which is how the Closed state keeps the tray shut.
AnimationClip Slide(float from, float to, Ease ease) {
    return AnimationClip::Once(kDropSeconds).Value(kOpenness, {{0, from}, {kDropSeconds, to, ease}});
}

/// The tray grows downwards from behind the gear, and its mask uncovers the buttons.
Animator& AnimateTray(GameObject& settings, RectTransform& tray) {
    auto& animator = settings.Add<Animator>();
    // Real time lets the tray move even while game time is slowed or stopped.
    animator.timebase = Timebase::Real;
    animator.SetController(MakeAnimatorController({{.states = {{"Closed", Slide(0, 0, Ease::Linear)},
                                                               {"DropDown", Slide(0, 1, Ease::OutBack)},
                                                               {"DropUp", Slide(1, 0, Ease::InQuad)}}}}));
    animator.BindValue(kOpenness, [&tray](float openness) {
        // Switched off at zero, because an active tray would go on blocking touches behind the
        // gear.
        tray.Owner().SetActive(openness > 0);
        // Openness 0 gives a height of 160, 0.5 gives 376 and 1 gives 592. OutBack overshoots its
        // end, so the tray is briefly taller than that while opening. The captured tray is a child
        // of the object that holds the animator.
        tray.SetSize({kTrayWidth, kTrayWidth + kSettingCount * kPitch * openness});
    });
    return animator;
}

// Rows count from 1, as row 0 would lie right behind the gear. Rows 1 to 3 are centred 224, 368
// and 512 below the tray's top, so the last one ends with the same 80 beneath its centre as the
// gear has above its own.
ButtonParts AddSetting(Under tray, std::string name, std::string_view icon, int row, Hue hue = kBlue) {
    const Place place = Place::Top({0, -kTrayWidth / 2 - kPitch * static_cast<float>(row)}, {});
    return AddIconButton(tray, std::move(name), icon, place, hue);
}

}  // namespace

void AddSettingsMenu(Under column, UIStartMenu& menu) {
    const Place corner = Place::TopRight({-kSideMargin - kIconButtonSize / 2, kHeaderY}, {});
    GameObject& settings = AddGroup(AddGroup(column, "Setting Parent"), "Settings Menu", corner);
    menu.settingButton = settings;

    // The pivot is at the top edge, 80 above the gear's centre, so a change of height moves only
    // the lower edge.
    const Place hanging{.offset = {0, kTrayWidth / 2}, .size = Vec2(kTrayWidth), .pivot = {0.5f, 1}};
    Panel& tray = Hidden(AddPanel(settings, "Tray", kWell, hanging));
    tray.blocksTouches = true;
    tray.Owner().Add<Mask>();

    auto& sound = settings.Add<SoundSetting>();
    sound.soundOnSprite = Icon("sound_on");
    sound.soundOffSprite = Icon("sound_off");
    sound.soundImage =
        AddSetting(tray, "Sound", "sound_on", 1).OnClick(sound, &SoundSetting::SoundButtonClicked).icon;

    auto& vibration = settings.Add<VibrationSetting>();
    vibration.vibrationOnSprite = Icon("vibration_on");
    vibration.vibrationOffSprite = Icon("vibration_off");
    vibration.vibrationImage = AddSetting(tray, "Vibration", "vibration_on", 2)
                                   .OnClick(vibration, &VibrationSetting::VibrationButtonClicked)
                                   .icon;
    vibration.settingAnim = AnimateTray(settings, tray.Frame());

    const ButtonParts newGame = AddSetting(tray, "NewGamePlus", "reroll", 3, kGold)
                                    .OnClick(settings.Add<NewGamePlus>(), &NewGamePlus::NewGamePlusPressed);
    menu.newGamePlusButton = newGame.button;
    Image& badge = AddBadge(newGame.face);
    // Replaces the place that AddBadge chose with one in the corner of this smaller button.
    badge.Frame().SetPlace(Place::TopRight({-14, -14}, {52, 52}));
    menu.ngNotification = badge.Owner();

    // Added after the tray so that the gear lies over it and stays in reach while the tray is
    // open.
    const ButtonParts gear = AddIconButton(settings, "Settings", "gear", {})
                                 .OnClick(vibration, &VibrationSetting::SettingButtonClicked);
    menu.settingNotification = AddBadge(gear.face).Owner();
}

}  // namespace dustup
