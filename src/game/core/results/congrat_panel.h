#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Shown once, on first reaching the top of the leaderboard. It offers to start the climb again.
class CongratPanel : public Component {
public:
    Ref<GameObject> warningPanel;

    /// Asks first.
    void NewGamePlusPressed() { warningPanel->SetActive(true); }
    void CancelPressed() { warningPanel->SetActive(false); }
    /// Starts the new game plus.
    void OKPressed();

    /// Plays on with the game as it is.
    void DismissPressed();
};

}  // namespace dustup
