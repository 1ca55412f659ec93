#include "engine/platform/process.h"

#include <csignal>

namespace dustup {

void LetWritesPastTheSizeLimitFail() {
#ifdef SIGXFSZ  // A browser's page has no such limit.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace dustup
