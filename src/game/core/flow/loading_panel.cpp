/*
 * Switches the parts of the waiting overlay on and off, with a timed end for its message.
 */
#include "game/core/flow/loading_panel.h"

namespace dustup {
namespace {

constexpr float kMessageTime = 3;

}  // namespace

void LoadingPanel::ActivePanel() {
    Owner().Child(0).SetActive(true);
    Spinner().SetActive(true);
}

void LoadingPanel::DisactivePanel() {
    Owner().Child(0).SetActive(false);
    Spinner().SetActive(false);
    message->SetActive(false);
}

void LoadingPanel::ActiveMessage() {
    // The dimmed background is left as it is, so it shows only if ActivePanel came before.
    Spinner().SetActive(false);
    message->SetActive(true);
    StartRoutine(TimeOut());
}

Routine LoadingPanel::TimeOut() {
    co_await RealSeconds(kMessageTime);
    DisactivePanel();
}

}  // namespace dustup
