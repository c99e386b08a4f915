#include "playtest/FrameStatistics.h"

#include <cstdlib>
#include <new>

namespace {
thread_local uint64_t Allocations = 0;
}

uint64_t Korvalen::Playtest::AllocationCount() {
    return Allocations;
}

// The sanitizer brings its own operators, whose checks are worth more than the count.
#if !__has_feature(address_sanitizer)

void* operator new(size_t size) {
    ++Allocations;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
