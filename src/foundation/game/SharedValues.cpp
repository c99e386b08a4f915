/*
 * Reads shared float and vector variables from content, together with references that hold either
 * a constant or such a variable. Both ReadValue overloads go through one template, which picks the
 * form from the shape of the node.
 */
#include "foundation/game/SharedValues.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Enterprise {
namespace {

template <class T, class TVariable>
void ReadReference(ValueReference<T, TVariable>& reference, const Engine::Node& node, Engine::LoadContext& context) {
    // A list or a number is a constant; other nodes are read as a pointer to the variable asset.
    reference.UseConstant = node.IsList() || node.TryNumber();
    if (reference.UseConstant) {
        reference.ConstantValue = Engine::Read<T>(node, context);
    } else {
        reference.Variable = Engine::Read<TVariable*>(node, context);
    }
}

} // namespace

DESCRIBE(FloatVariable, Engine::Asset) {
    type.Field("Value", &FloatVariable::InitialValue);
}

DESCRIBE(Vector2Variable, Engine::Asset) {
    type.Field("Value", &Vector2Variable::InitialValue);
}

void ReadValue(FloatReference& reference, const Engine::Node& node, Engine::LoadContext& context) {
    ReadReference(reference, node, context);
}

void ReadValue(Vector2Reference& reference, const Engine::Node& node, Engine::LoadContext& context) {
    ReadReference(reference, node, context);
}

} // namespace Korvalen::Enterprise
