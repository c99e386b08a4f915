#include "engine/core/Static.h"

#include <mutex>
#include <vector>

namespace Korvalen::Engine {
namespace {

struct Registry {
    struct Entry {
        Detail::StaticSlot* Slot;
        void (*Destroy)(void*);
    };

    /// Recursive, because one static's constructor may use another.
    std::recursive_mutex Mutex;
    std::vector<Entry> Entries;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void* Detail::CreateStatic(StaticSlot& slot, void* (*create)(), void (*destroy)(void*)) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.Mutex);
    if (!slot) {
        slot = create();
        registry.Entries.push_back({&slot, destroy});
    }
    return slot;
}

void ResetStatics() {
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.Mutex);
    while (!registry.Entries.empty()) {
        const Registry::Entry newest = registry.Entries.back();
        registry.Entries.pop_back();

        // Unlocked, because a destructor may wait for a thread that uses statics.
        lock.unlock();
        newest.Destroy(*newest.Slot);
        *newest.Slot = nullptr;
        lock.lock();
    }
}

} // namespace Korvalen::Engine
