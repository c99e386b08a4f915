#pragma once

#include "engine/core/text/OutsideText.h"
#include <optional>
#include <string>
#include <vector>

/// What the header of a JSON record needs. The record declares `JSON_RECORD(Name);` among its public members and lists
/// its keys in its .cpp (see JsonSerializer.h).
namespace Korvalen::Json {

template <class Record>
class KeyTable;

/// A text that may be null, which JSON tells apart from an empty one.
using Text = std::optional<std::string>;
/// A text from outside that the game shows, which a label takes only as letters (`Text::SetPlainContent`).
using ShownText = std::optional<Engine::OutsideText>;

/// A list that may be null, which JSON tells apart from an empty one.
template <class Element>
using List = std::optional<std::vector<Element>>;

/// The text or list itself, or an empty one in place of null.
template <class T>
const T& OrEmpty(const std::optional<T>& value) {
    static const T empty;
    return value ? *value : empty;
}

} // namespace Korvalen::Json

#define JSON_RECORD(Record) static void DescribeJson(::Korvalen::Json::KeyTable<Record>& keys)
