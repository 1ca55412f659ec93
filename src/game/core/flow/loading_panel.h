#pragma once

#include "game/core/persistent_manager.h"

namespace dustup {

/// The overlay for waiting on something outside the game. Its first child dims the screen, and its parent's
/// second child spins.
class LoadingPanel : public PersistentManager<LoadingPanel> {
public:
    Ref<GameObject> message;

    void ActivePanel();
    void DisactivePanel();

    /// Shows `message` in place of the spinner, and closes the overlay a little later.
    void ActiveMessage();

private:
    GameObject& Spinner() const { return Owner().Parent()->Child(1); }
    Routine TimeOut();
};

}  // namespace dustup
