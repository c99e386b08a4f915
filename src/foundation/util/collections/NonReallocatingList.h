/*
 * Wraps a vector whose storage is reserved at construction, and guards each way of growing it.
 * Add, AddRange and Insert call EnsureCapacity before they touch the items, so a refused call
 * leaves the list as it was. Access by index goes through Checked, which throws in every build.
 */
#pragma once

#include "engine/core/Error.h"
#include "foundation/util/BuildConfig.h"

#include <algorithm>
#include <vector>

namespace Korvalen::Enterprise {

struct ReallocateException : Engine::Error {
    using Error::Error;
};

/// A list for per-frame work that gets its full capacity at creation, so that adding never allocates. Outgrowing the
/// capacity throws `ReallocateException` in development builds; a release build lets the list grow.
template <class T>
class NonReallocatingList {
public:
    explicit NonReallocatingList(int capacity) {
        if (capacity < 1) throw Engine::OutOfRangeError("Capacity of the list should be more than 0");
        _items.reserve(capacity);
    }

    /// A copy has the same capacity.
    NonReallocatingList(const NonReallocatingList& other) { *this = other; }
    NonReallocatingList& operator=(const NonReallocatingList& other) {
        // Assigning a vector does not carry its spare capacity over, so the room is reserved
        // first. Reserving never shrinks, so a target that already had more keeps it.
        _items.reserve(other._items.capacity());
        _items = other._items;
        return *this;
    }
    NonReallocatingList(NonReallocatingList&&) = default;
    NonReallocatingList& operator=(NonReallocatingList&&) = default;

    int Count() const { return static_cast<int>(_items.size()); }
    int Capacity() const { return static_cast<int>(_items.capacity()); }
    bool IsEmpty() const { return _items.empty(); }

    T& operator[](int index) { return _items[Checked(index, Count())]; }
    const T& operator[](int index) const { return _items[Checked(index, Count())]; }

    /// -1 when no item is equal.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // Taken by value and moved in, so adding an item of this same list is fine even when the
    // storage grows.
    void Add(T item) {
        EnsureCapacity(1);
        _items.push_back(std::move(item));
    }

    void AddRange(const auto& items) {
        // The whole range is measured up front, so it is added entirely or not at all.
        EnsureCapacity(static_cast<int>(std::ranges::distance(items)));
        _items.insert(_items.end(), std::begin(items), std::end(items));
    }

    void Insert(int index, T item) {
        EnsureCapacity(1);
        // The limit is one past the count, so an index equal to the count appends.
        _items.insert(begin() + Checked(index, Count() + 1), std::move(item));
    }

    // Later items move down by one: their order is kept, but the cost grows with the number of
    // items behind the index.
    void RemoveAt(int index) { _items.erase(begin() + Checked(index, Count())); }

    /// Removes the first equal item and tells whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    // Keeps the reserved storage, so the list can be refilled without allocating.
    void Clear() { _items.clear(); }
    void Sort() { std::sort(begin(), end()); }

    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    void EnsureCapacity(int itemsToInsert) const {
        // Compares with the vector's real capacity, which may exceed the one asked for. With room
        // for 4 and 3 items held, adding 2 throws, since 4 is less than 5.
        if (BuildConfig::IsProdOrDevel && Capacity() < Count() + itemsToInsert) {
            throw ReallocateException("Trying to reallocate list");
        }
    }

    static int Checked(int index, int limit) {
        if (index < 0 || index >= limit) throw Engine::OutOfRangeError("Index {} is outside the list", index);
        return index;
    }

    std::vector<T> _items;
};

} // namespace Korvalen::Enterprise
