#pragma once

#include "engine/core/Cast.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Korvalen::Engine {

/// Base of a record that is held by `shared_ptr` and told apart by its class.
struct Record {
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;
};

/// The data of an action or a state change: none, a bool, number or text, an enumerator, a shared record, or a weak
/// pointer to something trackable (an asset, a component, a state). Cheap to copy.
///
///     if (auto reward = data.Shared<Reward>()) ...
///     const int index = data.As<int>();
class Payload {
public:
    struct Enumerator {
        const std::type_info* Type;
        int64_t Value;
    };

    Payload() = default;
    Payload(std::nullptr_t) {}
    template <std::same_as<bool> Bool>
    Payload(Bool value) : _value(value) {}
    Payload(int value) : _value(int64_t{value}) {}
    Payload(int64_t value) : _value(value) {}
    Payload(double value) : _value(value) {}
    Payload(std::string value) : _value(std::move(value)) {}
    Payload(const char* value) : _value(std::string(value)) {}
    Payload(Enumerator value) : _value(value) {}
    template <Enumeration E>
    Payload(E value) : _value(Enumerator{&typeid(E), static_cast<int64_t>(value)}) {}
    Payload(const Trackable* object);
    template <class T>
    Payload(const Ref<T>& object) : Payload(object.Life().Target()) {}

    /// A record that is no `Record` can be taken out again only as exactly its class.
    template <class T>
    Payload(std::shared_ptr<T> record) {
        if (!record) return;
        Record* polymorphic = nullptr;
        if constexpr (std::derived_from<T, Record>) polymorphic = record.get();
        _value = SharedRecord{std::move(record), &typeid(T), polymorphic};
    }

    bool IsNone() const { return std::holds_alternative<std::monostate>(_value); }

    /// The bool, number, text or enumerator, when that is what it holds. A whole number also reads as a float.
    template <class T>
    std::optional<T> TryAs() const {
        if constexpr (std::is_enum_v<T>) {
            const auto* held = std::get_if<Enumerator>(&_value);
            if (held && *held->Type == typeid(T)) return static_cast<T>(held->Value);
        } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            if (const auto* held = std::get_if<T>(&_value)) return *held;
        } else {
            static_assert(std::is_arithmetic_v<T>, "use Shared<T>() for records and Pointer<T>() for objects");
            if (const auto* held = std::get_if<int64_t>(&_value)) return static_cast<T>(*held);
            const auto* real = std::get_if<double>(&_value);
            if (real && std::is_floating_point_v<T>) return static_cast<T>(*real);
        }
        return std::nullopt;
    }

    /// Like `TryAs`, but throws when it holds something else.
    template <class T>
    T As() const {
        auto value = TryAs<T>();
        if (!value) ThrowNot(typeid(T));
        return *std::move(value);
    }

    template <class T>
    bool Is() const {
        return TryAs<T>().has_value();
    }

    /// The shared record, when it is a `T`; otherwise none.
    template <class T>
    std::shared_ptr<T> Shared() const {
        const auto* held = std::get_if<SharedRecord>(&_value);
        if (!held) return nullptr;
        if (*held->Type == typeid(T)) return std::static_pointer_cast<T>(held->Owner);
        T* record = Engine::CastTo<T>(held->Polymorphic);
        return record ? std::shared_ptr<T>(held->Owner, record) : nullptr;
    }

    /// The trackable object, when it is a living `T`; otherwise none.
    template <class T>
    T* Pointer() const {
        const auto* held = std::get_if<Lifeline>(&_value);
        return held ? Engine::CastTo<T>(held->Target()) : nullptr;
    }

    /// For messages: the value, a record's or object's class name, or "" for none.
    std::string ToString() const;

    /// Scalars compare by value, records and objects by identity.
    bool operator==(const Payload& other) const;

private:
    struct SharedRecord {
        std::shared_ptr<void> Owner;
        const std::type_info* Type;
        Record* Polymorphic;
    };

    [[noreturn]] void ThrowNot(const std::type_info& wanted) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Enumerator, SharedRecord, Lifeline> _value;
};

} // namespace Korvalen::Engine

namespace Korvalen {
using Engine::Payload;
}
