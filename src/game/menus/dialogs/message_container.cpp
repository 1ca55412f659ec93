/*
 * Runs a self-closing toast: Announce finds it in the scene, sets its text, then slides it in, and
 * the slide starts a timer that closes it again.
 */
#include "game/menus/dialogs/message_container.h"

#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace dustup {
namespace {

constexpr float kReadingSeconds = 2;

}  // namespace

void MessageContainer::Announce(int messageID) {
    auto* toast = FindInScene<MessageContainer>();
    if (!toast) return;
    toast->SetMessage(messageID);
    toast->ShowMessage();
}

void MessageContainer::SetMessage(int messageID) {
    if (messageID == kNoVideo) SetCustomMessage("Sorry !\n There was a problem loading advertisement.");
    if (messageID == kThanksForRating) SetCustomMessage("Thank you for rating !!");
}

void MessageContainer::SetCustomMessage(std::string_view message) { messageText->SetText(message); }

void MessageContainer::ShowMessage() {
    SlidingDialog::ShowMessage();
    StartRoutine(HideLater());
}

void MessageContainer::HideMessage() {
    SlidingDialog::HideMessage();
    // Drops the pending HideLater of a toast closed early; left running, it would cut short the
    // next one.
    StopAllRoutines();
}

Routine MessageContainer::HideLater() {
    // Counted from the start of the slide: 0.5 s moving plus 2 s readable, 2.5 s in all.
    co_await RealSeconds(kSlideSeconds + kReadingSeconds);
    HideMessage();
}

}  // namespace dustup
