/*
 * Fetches the review info from the store, then launches the prompt with it, waiting frame by
 * frame; a failed fetch ends the routine before the launch.
 */
#include "game/menus/services/r_manager.h"

#include "engine/platform/services/store_review.h"

namespace dustup {

Routine RManager::RequestReview() {
    const auto request = StoreReview::Get().RequestFlow();
    while (!request->done) co_await NextFrame();
    if (request->failed) {
        reviewError = true;
        co_return;
    }

    const auto launch = StoreReview::Get().LaunchFlow(request->info);
    while (!launch->done) co_await NextFrame();
    if (launch->failed) reviewError = true;
}

}  // namespace dustup
