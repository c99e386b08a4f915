#pragma once

#include "engine/core/time/DateTime.h"
#include "foundation/json/AmountOrName.h"
#include "foundation/json/OutsideForms.h"

/// Forms of a record's field that a document from outside writes as a text, for a value that is no text to the code
/// that uses it: the reading stays at the door, and a record's key table states what it needs of what was read.
///
///     keys.AddAs<Json::TimeOfDayOrNone>("dUST", &Event::DoubleUpStart);     // "18:00", none where it is no time
///     keys.AddAs<Json::AmountOrNameText>("fRA", &Rung::FirstRewardAmount); // "150", or a character's id
namespace Korvalen::Json {

/// A time of day written as a clock's time ("18:00", "7:30:15"), from midnight up to the next. A text that is no such
/// time (a sign, a count of days, "25:00", a number alone) leaves none, reported, for a reader that does without it;
/// null or none sent is none, unreported.
template <class T>
struct TimeOfDayOrNone;

template <>
struct TimeOfDayOrNone<std::optional<Engine::TimeSpan>> {
    static void Write(Writer& writer, const std::optional<Engine::TimeSpan>& value);
    static std::optional<Engine::TimeSpan> Read(const Value& value);
    static std::optional<Engine::TimeSpan> Absent() { return std::nullopt; }
};

/// A text beside a kind of reward, an amount in plain digits or a name (`AmountOrName`). Digits past the rule are
/// refused, as an amount's are; any other text is a name, whose kind says whether it may be one. Null is none.
template <class T>
struct AmountOrNameText;

template <>
struct AmountOrNameText<std::optional<AmountOrName>> {
    static void Write(Writer& writer, const std::optional<AmountOrName>& value);
    static std::optional<AmountOrName> Read(const Value& value);
    static std::optional<AmountOrName> Absent() { return std::nullopt; }
};

} // namespace Korvalen::Json
