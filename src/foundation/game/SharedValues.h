#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/math/Math.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Engine {
class LoadContext;
}

namespace Korvalen::Enterprise {

/// A value that several components share. Content gives `InitialValue`; the game may change `Value` at run time.
template <class T>
class SharedVariable : public Engine::Asset {
public:
    T InitialValue{};
    T Value{};

    void OnLoaded() override { Value = InitialValue; }
};

class FloatVariable : public SharedVariable<float> {};
class Vector2Variable : public SharedVariable<Vector2> {};

/// A constant, or the current value of a shared variable. In content it is the constant or the variable's path.
template <class T, class TVariable>
struct ValueReference {
    bool UseConstant = true;
    T ConstantValue{};
    TVariable* Variable = nullptr;

    ValueReference() = default;
    ValueReference(T constant) : ConstantValue(constant) {}

    T Value() const { return UseConstant ? ConstantValue : Need(Variable).Value; }
};

using FloatReference = ValueReference<float, FloatVariable>;
using Vector2Reference = ValueReference<Vector2, Vector2Variable>;

void ReadValue(FloatReference& reference, const Engine::Node& node, Engine::LoadContext& context);
void ReadValue(Vector2Reference& reference, const Engine::Node& node, Engine::LoadContext& context);

} // namespace Korvalen::Enterprise
