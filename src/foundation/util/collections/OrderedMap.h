#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Enterprise {

/// A small map from text to `T` that keeps its entries in the order they were added. Look-ups are linear, and adding
/// or removing an entry invalidates references to the others.
template <class T>
class OrderedMap {
public:
    using key_type = std::string;
    using mapped_type = T;
    using value_type = std::pair<std::string, T>;

    /// The value of `key`, added with its default when there is none.
    T& operator[](std::string_view key) {
        if (T* value = Find(key)) return *value;
        return _entries.emplace_back(std::string(key), T()).second;
    }

    const T* Find(std::string_view key) const {
        const auto entry = std::ranges::find(_entries, key, &value_type::first);
        return entry == _entries.end() ? nullptr : &entry->second;
    }
    T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

    void Remove(std::string_view key) {
        std::erase_if(_entries, [key](const value_type& entry) { return entry.first == key; });
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

private:
    std::vector<value_type> _entries;
};

} // namespace Korvalen::Enterprise
