#include "playtest/allocation_counter.h"

namespace dustup {
namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t AllocationCount() { return allocations; }

}  // namespace dustup

#ifndef __has_feature
#define __has_feature(name) 0
#endif

// The physics and navigation libraries call malloc, not operator new, so that is where to count.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)

void __sanitizer_malloc_hook(const volatile void*, size_t) { ++dustup::allocations; }

#else

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

void* malloc(size_t size) noexcept {
    ++dustup::allocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    ++dustup::allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept {
    ++dustup::allocations;
    return __libc_realloc(block, size);
}

#endif
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
