/*
 * Fills, prints and compares the variant behind a payload. Both `ToString` and the comparison
 * visit the held alternative, and a failed `As` ends in `ThrowNot`, which puts the printed value
 * in its message.
 */
#include "engine/core/Payload.h"

#include "engine/core/ClassName.h"

namespace Korvalen::Engine {

Payload::Payload(const Trackable* object) {
    // A null object leaves the payload as none.
    if (object) _value = object->Life();
}

std::string Payload::ToString() const {
    struct Printer {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(int64_t value) const { return std::to_string(value); }
        // Narrowed first, so that a 0.1f kept as a double prints as 0.1 and not as
        // 0.10000000149011612.
        std::string operator()(double value) const { return fmt::format("{}", static_cast<float>(value)); }
        std::string operator()(const std::string& value) const { return value; }
        std::string operator()(const Enumerator& value) const {
            const EnumInfo* info = EnumInfo::Find(*value.Type);
            return info ? info->NameOf(value.Value) : std::to_string(value.Value);
        }
        std::string operator()(const SharedRecord& record) const {
            return record.Polymorphic ? ClassNameOf(*record.Polymorphic) : ClassName(*record.Type);
        }
        std::string operator()(const Lifeline& life) const { return life.IsAlive() ? ClassNameOf(*life.Target()) : ""; }
    };
    return std::visit(Printer(), _value);
}

bool Payload::operator==(const Payload& other) const {
    // Records are equal when they share a control block. Two lifelines whose targets have died
    // both give null, so they are equal too.
    const auto equals = [&]<class T>(const T& mine) {
        const T& theirs = std::get<T>(other._value);
        if constexpr (std::same_as<T, Enumerator>)
            return *mine.Type == *theirs.Type && mine.Value == theirs.Value;
        else if constexpr (std::same_as<T, SharedRecord>)
            return !mine.Owner.owner_before(theirs.Owner) && !theirs.Owner.owner_before(mine.Owner);
        else if constexpr (std::same_as<T, Lifeline>)
            return mine.Target() == theirs.Target();
        else
            return mine == theirs;
    };
    // The indexes come first, since `std::get` throws on another alternative. So the whole number
    // 1 and the real 1.0 differ.
    return _value.index() == other._value.index() && std::visit(equals, _value);
}

void Payload::ThrowNot(const std::type_info& wanted) const {
    throw InvalidCastError("The payload \"{}\" is no {}", ToString(), ClassName(wanted));
}

} // namespace Korvalen::Engine
