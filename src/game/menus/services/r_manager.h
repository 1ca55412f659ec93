#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Asks the store to show its own review prompt, as soon as it starts and again on request.
class RManager : public Component {
public:
    bool reviewError = false;  ///< Set when the store refuses. Nothing is retried or shown.

    void OnStart() override { DisplayReviewPanel(); }
    void DisplayReviewPanel() { StartRoutine(RequestReview()); }

private:
    Routine RequestReview();
};

}  // namespace dustup
