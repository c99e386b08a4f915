#pragma once

#include <atomic>

namespace Korvalen::Engine {

namespace Detail {
using StaticSlot = std::atomic<void*>;
void* CreateStatic(StaticSlot& slot, void* (*create)(), void (*destroy)(void*));
} // namespace Detail

/// The process-wide instance of `T`, made on first use (from any thread). All mutable global state lives in one of
/// these, so that `ResetStatics` can give each test a clean process.
template <class T>
T& Static() {
    static Detail::StaticSlot slot;
    void* instance = slot.load(std::memory_order_acquire);
    if (!instance) {
        instance = Detail::CreateStatic(
            slot, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
    }
    return *static_cast<T*>(instance);
}

/// Destroys every `Static`, newest first. The next use makes it anew.
void ResetStatics();

} // namespace Korvalen::Engine
