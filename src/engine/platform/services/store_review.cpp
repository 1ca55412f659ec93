/*
 * Queues an operation for each request and marks it done at the next `Update`; the caller polls
 * the object it shares.
 */
#include "engine/platform/services/store_review.h"

#include "engine/base/log.h"

namespace dustup {

std::shared_ptr<const ReviewOperation> LocalStoreReview::RequestFlow() {
    return Begin(reachable, {.token = ++lastToken});
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::LaunchFlow(ReviewInfo info) {
    // Tokens count up from 1, so the default 0 and numbers not yet given out fail.
    const bool succeeds = reachable && info.token > 0 && info.token <= lastToken;
    if (succeeds) {
        ++launches;
        LogInfo("Review: a store would show its prompt now");
    }
    return Begin(succeeds, info);
}

void LocalStoreReview::Update() {
    for (const std::shared_ptr<ReviewOperation>& operation : pending) operation->done = true;
    // Callers hold their own pointers, so finished operations outlive this list.
    pending.clear();
}

std::shared_ptr<const ReviewOperation> LocalStoreReview::Begin(bool succeeds, ReviewInfo info) {
    pending.push_back(std::make_shared<ReviewOperation>(ReviewOperation{.failed = !succeeds, .info = info}));
    return pending.back();
}

}  // namespace dustup
