#pragma once

#include <string_view>

#include "game/menus/dialogs/sliding_dialog.h"

namespace dustup {

class Text;

/// Stops the game and offers to quit it. Once it is closed, time runs as it would have without it.
class QuitDialog : public SlidingDialog {
public:
    static constexpr float kDrop = 1370;

    Ref<Text> messageText;

    void ShowMessage() override;
    void HideMessage() override;
    void OKClicked();
    void CancelClicked() { HideMessage(); }

    void OnStart() override;

protected:
    explicit QuitDialog(std::string_view message) : SlidingDialog(kDrop), message(message) {}

private:
    std::string_view message;
};

/// On the home screen.
class ExitMessageContainer : public QuitDialog {
public:
    ExitMessageContainer() : QuitDialog("Do you want to exit?") {}

    void ShowMessage() override;
    void HideMessage() override;
};

/// In a round.
class PauseMessageContainer : public QuitDialog {
public:
    PauseMessageContainer() : QuitDialog("Paused!") {}
};

}  // namespace dustup
