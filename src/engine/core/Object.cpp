/*
 * Numbers objects from 1 upwards with one atomic counter.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace Korvalen::Engine {

Object::Object() {
    static std::atomic<int> lastId;
    _instanceId = ++lastId;
}

} // namespace Korvalen::Engine
