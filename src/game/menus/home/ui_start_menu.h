#pragma once

#include "game/core/singleton.h"

namespace dustup {

class Button;
class Image;
class Text;
class TextField;

/// The home screen, which lies over every map until the round is started. Its own object holds all that goes
/// away then; the header and the settings stay.
class UIStartMenu : public QuarnUtility::Singleton<UIStartMenu> {
public:
    /// The panel that holds the overlay, clear of the notch. It has at least two parts.
    static constexpr std::string_view kFullPanelName = "Full Panel";

    /// A button of the footer. One that is not interactable shows that by itself.
    struct FooterButton {
        Ref<Button> button;
        Ref<GameObject> badge;
        Ref<GameObject> lock;  ///< None if the menu is open from the start.
    };

    Ref<Text> coinsText;
    Ref<Text> goinText;
    Ref<Text> levelText;
    Ref<Image> progressBar;

    Ref<Button> startBtn;
    Ref<Button> shopBtn;
    Ref<Button> lbBtn;
    Ref<Button> newGamePlusButton;
    FooterButton skinButton;
    FooterButton weaponButton;
    FooterButton missionButton;
    FooterButton roomButton;

    Ref<GameObject> fullCanvas;  ///< What holds the header, clear of the notch.
    Ref<GameObject> header;
    Ref<GameObject> keyParent;  ///< The header's row of keys, which the HUD's replaces.
    Ref<GameObject> background;
    Ref<GameObject> playerInfoPanel;
    Ref<GameObject> buttonBlocker;
    Ref<GameObject> settingButton;
    Ref<GameObject> settingNotification;
    Ref<GameObject> ngNotification;
    Ref<GameObject> missionNotificationIcon;  ///< A reward waits to be claimed.

    RefList<GameObject> testObjects;  ///< The developers' controls.
    Ref<TextField> levelField;

    void OnStart() override;

    void StartRound();
    void SetBalances();
    void ConfigFooterButtons();
    void RestrictMissionNotificationIcon();
    void CheckTestButtons();
    void ActiveBlocker() { buttonBlocker->SetActive(true); }
    void DisactiveBlocker() { buttonBlocker->SetActive(false); }

    void ActiveHeader();
    /// The header and the settings button.
    void ToggleHeader(bool shown);
    /// Withdraws the offer of a new game plus, and shows the progress that it has reset.
    void ResetNGState();

    /// True until the first upgrade of either kind.
    static bool CheckIfFirstTime();

    // For developers. They do nothing without `testButtons`, or without a fitting number in `levelField`.
    void LoadManualLevel();
    void SetBarSession();
    void KillemAll();

private:
    void BindButtons();
    void ShowProgress();
    void OfferNewGame(bool offered);
    std::optional<int> TypedNumber() const;
};

}  // namespace dustup
