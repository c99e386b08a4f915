#pragma once

#include "engine/core/Ref.h"

namespace Korvalen::Engine {

/// Base of what the engine owns: scene objects, components and assets.
class Object : public Trackable {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Above 0, and never used again in this process.
    int InstanceId() const { return _instanceId; }

private:
    int _instanceId;
};

} // namespace Korvalen::Engine
