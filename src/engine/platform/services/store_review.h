#pragma once

#include <memory>
#include <vector>

#include "engine/base/subsystem.h"

namespace dustup {

/// The store's leave to show its review prompt once.
struct ReviewInfo {
    int token = 0;
};

/// A request to the store, which answers in a later frame.
struct ReviewOperation {
    bool done = false;
    bool failed = false;
    ReviewInfo info;  ///< The answer to a request that succeeded.
};

/// The store's own prompt for a review.
class StoreReview : public Subsystem<StoreReview> {
public:
    virtual ~StoreReview() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchFlow(ReviewInfo info) = 0;
};

/// There is no store here: the prompt is a line in the log.
class LocalStoreReview final : public StoreReview {
public:
    bool reachable = true;  ///< Every operation fails while this is false.

    std::shared_ptr<const ReviewOperation> RequestFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchFlow(ReviewInfo info) override;

    int Launches() const { return launches; }

    void Update();

private:
    std::shared_ptr<const ReviewOperation> Begin(bool succeeds, ReviewInfo info);

    std::vector<std::shared_ptr<ReviewOperation>> pending;
    int lastToken = 0;
    int launches = 0;
};

}  // namespace dustup
