/*
 * Resumes nested coroutines from the innermost outwards: one that awaits another goes on only once
 * that one is done.
 */
#include "engine/scene/routine.h"

namespace dustup {

bool Routine::IsDue() const {
    const promise_type& state = frame.promise();
    return state.inner ? state.inner->IsDue() : state.deadline.HasPassed();
}

void Routine::Resume() {
    promise_type& state = frame.promise();
    if (state.inner) {
        state.inner->Resume();
        if (!state.inner->IsDone()) return;
        // Cleared before the frame resumes, as the finished routine lives in that frame and may
        // die there.
        state.inner = nullptr;
    }

    frame.resume();
    if (state.failure) std::rethrow_exception(state.failure);
}

}  // namespace dustup
