#include "playtest/FrameStatistics.h"

#include "engine/core/Symbols.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <set>

namespace Korvalen::Playtest {
namespace {

thread_local uint64_t Allocations = 0;

constexpr int TraceDepth = 24;
constexpr size_t TraceCapacity = 1 << 18;

/// Call stacks of the allocations made while the trace was on, each TraceDepth return addresses, filled by
/// operator new itself, so that it must never grow.
struct Trace {
    std::vector<void*> Addresses;
    /// The frame of each stack, counted from the start of the trace.
    std::vector<uint32_t> Frames;
    uint32_t Frame = 0;
    size_t Stacks = 0;
    size_t Dropped = 0;
};

Trace* Traced = nullptr;
thread_local bool IsTracing = false;
thread_local bool IsInsideTrace = false;

// Under a sanitizer, whose allocator stays in place, nothing calls it.
[[gnu::noinline, maybe_unused]] void Record() {
    if (!IsTracing || IsInsideTrace || !Traced) return;
    IsInsideTrace = true;
    if (Traced->Stacks < TraceCapacity) {
        void** stack = Traced->Addresses.data() + Traced->Stacks * TraceDepth;
        std::fill_n(stack, TraceDepth, nullptr);
        backtrace(stack, TraceDepth);
        Traced->Frames[Traced->Stacks] = Traced->Frame;
        ++Traced->Stacks;
    } else {
        ++Traced->Dropped;
    }
    IsInsideTrace = false;
}

} // namespace

uint64_t AllocationCount() {
    return Allocations;
}

void StartAllocationTrace() {
    if (Traced) return;
    // The first backtrace loads the unwinder, which allocates.
    void* warmUp[TraceDepth];
    backtrace(warmUp, TraceDepth);
    static Trace trace;
    trace.Addresses.assign(TraceCapacity * TraceDepth, nullptr);
    trace.Frames.assign(TraceCapacity, 0);
    Traced = &trace;
}

void SetAllocationTracing(bool tracing) {
    IsTracing = tracing && Traced;
}

void CountTracedFrame() {
    if (Traced) ++Traced->Frame;
}

std::string TakeAllocationTrace(size_t frames) {
    if (!Traced) return {};
    const bool wasTracing = std::exchange(IsTracing, false);
    struct Group {
        int Count = 0;
        std::set<uint32_t> Frames;
    };
    std::map<std::vector<void*>, Group> groups;
    for (size_t stack = 0; stack < Traced->Stacks; ++stack) {
        void** begin = Traced->Addresses.data() + stack * TraceDepth;
        // Skip operator new and Record themselves.
        std::vector<void*> key(begin + 2, begin + TraceDepth);
        while (!key.empty() && !key.back()) key.pop_back();
        Group& group = groups[key];
        ++group.Count;
        group.Frames.insert(Traced->Frames[stack]);
    }
    std::vector<std::pair<const std::vector<void*>*, const Group*>> sorted;
    for (const auto& [stack, group] : groups) sorted.emplace_back(&stack, &group);
    std::ranges::sort(sorted, std::greater{}, [](const auto& entry) { return entry.second->Count; });

    std::string report =
        fmt::format("{} allocations in {} frames ({} not traced)\n", Traced->Stacks, frames, Traced->Dropped);
    for (const auto& [stack, group] : sorted) {
        report += fmt::format("\n{} ({:.2f} a frame, in {} frames)\n", group->Count,
                              static_cast<double>(group->Count) / static_cast<double>(std::max<size_t>(frames, 1)),
                              group->Frames.size());
        const std::vector<std::string> names = Engine::FunctionNames(*stack);
        for (size_t frame = 0; frame < stack->size(); ++frame)
            report += fmt::format("    {}\n", names[frame].empty() ? fmt::format("{}", (*stack)[frame]) : names[frame]);
    }
    Traced->Stacks = 0;
    Traced->Dropped = 0;
    Traced->Frame = 0;
    IsTracing = wasTracing;
    return report;
}

} // namespace Korvalen::Playtest

using Korvalen::Playtest::Allocations;

// A sanitizer brings its own operators, whose checks are worth more than the count.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

void* operator new(size_t size) {
    ++Allocations;
    Korvalen::Playtest::Record();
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
