#include "engine/platform/main_loop.h"

#include <emscripten.h>

#include "engine/platform/application.h"
#include "engine/platform/browser/page.h"

namespace dustup {
namespace {

std::function<void(float)> runFrame;

}  // namespace

/// The page calls this for each frame. It answers with the frame rate to keep, or -1 once the game has quit.
extern "C" EMSCRIPTEN_KEEPALIVE int RunFrame(float realSeconds) {
    runFrame(realSeconds);
    return Application::Get().IsQuitting() ? -1 : Application::Get().targetFrameRate;
}

void RunMainLoop(std::function<void(float)> frame) {
    runFrame = std::move(frame);
    Page().call<void>("startLoop");
}

}  // namespace dustup
