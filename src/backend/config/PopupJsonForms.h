#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/time/DateTime.h"
#include "foundation/json/JsonSerializer.h"

// The ways in which the pop-up records differ from the serializer's usual forms, for `keys.AddAs<...>`.
namespace Korvalen::Enterprise {

/// An enumerator that is written as its name, and read from its name or its number.
template <class Enum>
struct NameOrNumberForm {
    static void Write(Json::Writer& writer, Enum value) { writer.String(Engine::EnumName(value)); }
    static Enum Read(const Json::Value& value) {
        if (!value.IsString()) return Json::Form<Enum>::Read(value);
        if (const auto named = Engine::ParseEnum<Enum>(value.AsString())) return *named;
        throw Engine::FormatError("Unknown name \"{}\" under \"{}\"", value.AsString(), value.Name());
    }
};

/// A time as one 64-bit number. A date outside the years that a time can hold is refused as a value of the wrong kind
/// is, so that the field alone keeps its default, reported, and the rest of a stored record reads.
template <class Time>
struct TicksForm;

template <>
struct TicksForm<DateTime> {
    static void Write(Json::Writer& writer, DateTime value) { writer.Integer(value.ToBinary()); }
    static DateTime Read(const Json::Value& value) {
        const int64_t packed = Json::Form<int64_t>::Read(value);
        try {
            return DateTime::FromBinary(packed);
        } catch (const Engine::ArgumentError&) {
            throw Engine::FormatError("A date outside the years 1 to 9999 under \"{}\"", value.Name());
        }
    }
};

template <>
struct TicksForm<TimeSpan> {
    static void Write(Json::Writer& writer, TimeSpan value) { writer.Integer(value.Ticks()); }
    static TimeSpan Read(const Json::Value& value) { return TimeSpan::FromTicks(Json::Form<int64_t>::Read(value)); }
};

} // namespace Korvalen::Enterprise
