#pragma once

#include "engine/core/Object.h"
#include "foundation/Enterprise.h"

#include <memory>
#include <vector>

namespace Korvalen::Enterprise {

/// Owns one engine object that was made at run time, and destroys it when disposed, once.
class DynamicDisposableObject {
public:
    /// A clone of a material or mesh: it is freed when this, its last owner, lets go.
    template <std::derived_from<Engine::Object> T>
    DynamicDisposableObject(std::shared_ptr<T> clone) : _owned(std::move(clone)) {}
    /// A scene object, a component, or an asset from `Assets::Create`.
    template <std::derived_from<Engine::Object> T>
    DynamicDisposableObject(const Ref<T>& object) : _object(object) {}

    void Dispose();

private:
    std::shared_ptr<Engine::Object> _owned;
    Ref<Engine::Object> _object;
};

/// The run-time objects of one owner, which are destroyed together when it is rebuilt or goes.
class DynamicDisposableObjectController {
public:
    void Add(DynamicDisposableObject object) { _dynamicObjects.push_back(std::move(object)); }
    /// Disposes each in order. The controller stays usable.
    void Dispose();

private:
    std::vector<DynamicDisposableObject> _dynamicObjects;
};

} // namespace Korvalen::Enterprise
