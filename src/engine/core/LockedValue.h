#pragma once

#include <mutex>
#include <utility>

namespace Korvalen::Engine {

/// A value that any thread may replace or read, such as a callback that the platform sets and workers call. A read is
/// a copy taken under the lock, so that what it holds stays whole while another thread puts a new value in its place.
template <class T>
class LockedValue {
public:
    void Set(T value) {
        const std::scoped_lock lock(_mutex);
        // The old value goes with the argument, after the lock has been let go.
        std::swap(_value, value);
    }

    T Get() const {
        const std::scoped_lock lock(_mutex);
        return _value;
    }

private:
    mutable std::mutex _mutex;
    T _value{};
};

} // namespace Korvalen::Engine
