#pragma once

#include <cstddef>

namespace dustup {

/// How many blocks this thread has taken from the heap so far, the libraries' included.
size_t AllocationCount();

}  // namespace dustup
