#include "engine/platform/application.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"

namespace dustup {

void Application::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    if (paused) Input::Get().CancelFingers();
    PauseChanged.Raise(paused);
    // A phone may end a game in the background without giving it another frame.
    Prefs::Get().Commit();
}

void Application::Quit() {
    if (quitting) return;
    quitting = true;
    Quitting.Raise();
}

bool Application::HasStore() const { return device && device->HasStore(); }

void Application::OpenUrl(const std::string& url) {
    LogInfo("Opening {}", url);
    lastOpenedUrl = url;
    if (device) device->OpenUrl(url);
}

}  // namespace dustup
