#pragma once

#include "game/menus/dialogs/sliding_dialog.h"

namespace dustup {

/// Asks before a new game plus, which starts the climb of the leaderboard afresh.
class WarningContainer : public SlidingDialog {
public:
    static constexpr float kDrop = 600;

    WarningContainer() : SlidingDialog(kDrop) {}

    /// Whether the game is finished and the home screen should offer a new one.
    static bool IsNewGameOnOffer();
    /// Forgets ranks, scores, rounds and keys. Maps, unlocks, belongings, coins and goin stay.
    static void DeleteProgress();

    void OKClicked();
    void CancelClicked() { HideMessage(); }
};

/// The home screen's button that opens the warning.
class NewGamePlus : public Component {
public:
    void NewGamePlusPressed();
};

}  // namespace dustup
