#pragma once

#include "foundation/Enterprise.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Korvalen::Enterprise {

class NativeObject;

/// An argument or result of a native call. A default-constructed value is the native null.
class NativeValue {
public:
    NativeValue() = default;
    NativeValue(bool value) : _value(value) {}
    NativeValue(int32_t value) : _value(value) {}
    NativeValue(int64_t value) : _value(value) {}
    NativeValue(float value) : _value(value) {}
    NativeValue(const char* text) : _value(std::string(text)) {}
    NativeValue(std::string_view text) : _value(std::string(text)) {}
    NativeValue(std::string text) : _value(std::move(text)) {}
    NativeValue(const std::optional<std::string>& text);
    NativeValue(std::vector<std::string> texts) : _value(std::move(texts)) {}
    NativeValue(std::vector<uint8_t> bytes) : _value(std::move(bytes)) {}
    NativeValue(std::shared_ptr<NativeObject> object);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }

    /// The value as `T`; throws when it holds something else. Null reads as an empty text, optional or object.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return IsNull() ? T() : T(As<std::string>());
        } else {
            if (const T* value = std::get_if<T>(&_value)) return *value;
            if (!IsNull() || std::is_arithmetic_v<T>) ThrowWrongType();
            return T();
        }
    }

    bool operator==(const NativeValue&) const = default;

private:
    [[noreturn]] static void ThrowWrongType();

    std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, std::vector<std::string>,
                 std::vector<uint8_t>, std::shared_ptr<NativeObject>>
        _value;
};

using NativeArguments = std::vector<NativeValue>;

/// An object (or the static side of a class) of the host platform, whose methods are called synchronously by name.
/// A field is read like a method without arguments.
class NativeObject {
public:
    /// The method of a class that makes an instance.
    static constexpr std::string_view Constructor = "<init>";

    virtual ~NativeObject() = default;

    template <class T = void>
    T Call(std::string_view method, const NativeArguments& arguments = {}) {
        [[maybe_unused]] NativeValue result = Invoke(method, arguments);
        if constexpr (!std::is_void_v<T>) return result.As<T>();
    }

    /// Throws when the object has no such method.
    virtual NativeValue Invoke(std::string_view method, const NativeArguments& arguments) = 0;
};

/// A native object that is written in C++: a table of answers by method name.
class NativeMethodTable : public NativeObject {
public:
    explicit NativeMethodTable(std::string name) : _name(std::move(name)) {}

    /// Sets the answer to `method`. `body` takes the `NativeArguments` or nothing, and returns a value or nothing.
    template <class Body>
    void Answer(std::string method, Body body) {
        if constexpr (std::is_invocable_v<Body>) {
            Answer(std::move(method), [body](const NativeArguments&) { return body(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Body, const NativeArguments&>>) {
            _methods[std::move(method)] = [body](const NativeArguments& arguments) {
                body(arguments);
                return NativeValue();
            };
        } else {
            _methods[std::move(method)] = std::move(body);
        }
    }

    /// Answers `method` with the same value every time.
    void AnswerWith(std::string method, NativeValue value);
    /// Accepts calls that only tell the platform something, and does nothing about them.
    void Acknowledge(std::initializer_list<const char*> methods);

    NativeValue Invoke(std::string_view method, const NativeArguments& arguments) override;

private:
    std::string _name;
    std::map<std::string, std::function<NativeValue(const NativeArguments&)>, std::less<>> _methods;
};

} // namespace Korvalen::Enterprise
