#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {

enum class EngineObjectsPoolResetStrategy {
    /// An instance is reset when it is made and each time it comes back.
    EAGER,
    /// An instance is reset each time it is handed out.
    LAZY,
};

/// Clones of one scene object or component, of which the last returned is reused first. The pool has no upper size
/// and neither deactivates nor destroys them.
template <class T>
class EngineObjectsPool {
public:
    using Strategy = EngineObjectsPoolResetStrategy;
    using ResetAction = std::function<void(T& instance, bool isNew)>;

    EngineObjectsPool(Ref<T> original, Strategy resetStrategy, int initialCapacity, ResetAction resetAction = {})
        : _original(std::move(original)), _resetStrategy(resetStrategy), _resetAction(std::move(resetAction)) {
        for (int made = 0; made < initialCapacity; ++made) _instances.push_back(CreateInstance());
    }

    Ref<T> GetObject() {
        const bool isNew = _instances.empty();
        const Ref<T> instance = isNew ? CreateInstance() : _instances.back();
        if (!isNew) _instances.pop_back();
        if (_resetStrategy == Strategy::LAZY) ResetObject(*instance, isNew);
        return instance;
    }

    void ReturnObject(const Ref<T>& instance) {
        _instances.push_back(instance);
        if (_resetStrategy == Strategy::EAGER) ResetObject(*instance, false);
    }

    /// False when there is no reset action.
    bool ResetObject(T& instance, bool initialize) const {
        if (_resetAction) _resetAction(instance, initialize);
        return static_cast<bool>(_resetAction);
    }

private:
    Ref<T> CreateInstance() {
        const Ref<T> instance = Engine::Instantiate(_original);
        instance->GetTransform().Owner().Name += fmt::format(" ({})", _instanceCounter++);
        if (_resetStrategy == Strategy::EAGER) ResetObject(*instance, true);
        return instance;
    }

    Ref<T> _original;
    Strategy _resetStrategy;
    ResetAction _resetAction;
    std::vector<Ref<T>> _instances;
    int _instanceCounter = 0;
};

} // namespace Korvalen::Enterprise
