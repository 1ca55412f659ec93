#pragma once

#include <string_view>

#include "game/menus/dialogs/sliding_dialog.h"

namespace dustup {

class Text;

/// The toast: a short message that goes away by itself.
class MessageContainer : public SlidingDialog {
public:
    enum Message { kNoVideo = 1, kThanksForRating = 2 };

    static constexpr float kDrop = 510;

    Ref<Text> messageText;

    MessageContainer() : SlidingDialog(kDrop) {}

    /// Shows a `Message` on the scene's toast, if it has one.
    static void Announce(int messageID);

    /// Any id that is no `Message` leaves the text as it is.
    void SetMessage(int messageID);
    void SetCustomMessage(std::string_view message);

    void ShowMessage() override;
    void HideMessage() override;

private:
    Routine HideLater();
};

}  // namespace dustup
