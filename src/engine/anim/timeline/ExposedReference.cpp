/*
 * Looks up a named reference by the hash of its name, with null for a missing resolver or an empty
 * name.
 */
#include "engine/anim/timeline/ExposedReference.h"

#include "engine/core/math/Hash.h"

namespace Korvalen::Engine {

Ref<Object> ExposedReference::ResolveObject(const Ref<IExposedResolver>& resolver) const {
    bool idValid = false;
    return resolver && !ExposedName.empty() ? resolver->GetReferenceValue(StableHash(ExposedName), idValid) : nullptr;
}

ExposedReference ExposedReference::OrNamed(std::string name) const {
    return ExposedName.empty() ? ExposedReference{std::move(name), Source} : *this;
}

void ReadValue(ExposedReference& value, const Node& node, LoadContext&) {
    // One node fills both parts: its text is the name to look up, the node itself the path to fall
    // back on.
    value = {node ? node.Text() : "", node};
}

} // namespace Korvalen::Engine
