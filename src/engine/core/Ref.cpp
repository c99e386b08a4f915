#include "engine/core/Ref.h"

#include <algorithm>
#include <mutex>
#include <new>

namespace Korvalen::Engine {
namespace {

/// Objects are made and destroyed all through a frame, and each one that is tracked needs a cell: the cells' memory
/// goes back to a free list, one for each size of block, and is handed out again instead of going through the heap.
/// The last copy of a lifeline may be let go on any thread, hence the lock. Never freed, so that a cell let go during
/// shutdown still finds its list.
template <size_t Size>
class CellMemory {
public:
    static CellMemory& Instance() {
        static constinit CellMemory memory;
        return memory;
    }

    void* Take() {
        {
            const std::scoped_lock lock(_lock);
            if (_free) return std::exchange(_free, _free->Next);
        }
        return ::operator new(std::max(Size, sizeof(FreeBlock)));
    }

    void Give(void* memory) {
        const std::scoped_lock lock(_lock);
        _free = ::new (memory) FreeBlock{_free};
    }

private:
    struct FreeBlock {
        FreeBlock* Next;
    };

    std::mutex _lock;
    FreeBlock* _free = nullptr;
};

template <class T>
struct CellAllocator {
    using value_type = T;

    CellAllocator() = default;
    template <class U>
    CellAllocator(const CellAllocator<U>&) {}

    T* allocate(size_t count) {
        if (count != 1) return static_cast<T*>(::operator new(count * sizeof(T)));
        return static_cast<T*>(CellMemory<sizeof(T)>::Instance().Take());
    }

    void deallocate(T* memory, size_t count) {
        if (count != 1) {
            ::operator delete(memory);
            return;
        }
        CellMemory<sizeof(T)>::Instance().Give(memory);
    }

    template <class U>
    bool operator==(const CellAllocator<U>&) const {
        return true;
    }
};

std::shared_ptr<Trackable*> NewCell(Trackable* target) {
    // The sanitizer's own allocator finds a cell used after it has gone; a recycled one would hide that.
#if __has_feature(address_sanitizer)
    return std::make_shared<Trackable*>(target);
#else
    return std::allocate_shared<Trackable*>(CellAllocator<Trackable*>(), target);
#endif
}

} // namespace

Trackable::~Trackable() {
    if (_life._cell) *_life._cell = nullptr;
}

const Lifeline& Trackable::Life() const {
    if (!_life._cell) _life._cell = NewCell(const_cast<Trackable*>(this));
    return _life;
}

void Trackable::EndLife() {
    *Life()._cell = nullptr;
}

} // namespace Korvalen::Engine
