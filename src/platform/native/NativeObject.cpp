/*
 * Holds the parts of native values and method tables that need no template: absent texts and
 * objects become the native null, and a call by name is looked up in the table and run.
 */
#include "platform/native/NativeObject.h"

#include "engine/core/Error.h"

namespace Korvalen::Enterprise {

NativeValue::NativeValue(const std::optional<std::string>& text) {
    if (text) _value = *text;
}

NativeValue::NativeValue(std::shared_ptr<NativeObject> object) {
    // An empty pointer leaves the variant at its first alternative, so `IsNull` holds.
    if (object) _value = std::move(object);
}

void NativeValue::ThrowWrongType() {
    throw Engine::InvalidOperationError("A native value is not of the expected type");
}

void NativeMethodTable::AnswerWith(std::string method, NativeValue value) {
    Answer(std::move(method), [value = std::move(value)] { return value; });
}

void NativeMethodTable::Acknowledge(std::initializer_list<const char*> methods) {
    for (const char* method : methods) AnswerWith(method, {});
}

NativeValue NativeMethodTable::Invoke(std::string_view method, const NativeArguments& arguments) {
    // The map's transparent comparison allows a lookup by string view without building a string.
    const auto answer = _methods.find(method);
    if (answer == _methods.end()) {
        throw Engine::InvalidOperationError("The native object '{}' has no method '{}'", _name, method);
    }
    return answer->second(arguments);
}

} // namespace Korvalen::Enterprise
