#pragma once

#include "foundation/json/OutsideForms.h"

namespace Korvalen::Json {

/// A server's reply, read as `ReadOutside` reads a document into its record, of which no list under a key that `bounds`
/// names keeps more than its bound as the text is parsed (and no other list more than `Outside::MostEntriesOfAList`):
/// a ranking of 8,000 rows costs the 200 that its screen lists, and counts no more towards the values that a document
/// may hold. What its client names so is what its screens show and its readers use (`ApiClient`).
template <class T>
T ReadOutsideReply(std::string_view text, std::string_view what, const Enterprise::Outside::ListBounds& bounds) {
    try {
        Enterprise::Outside::CheckWeight(text.size());
        const OutsideDocument outside(what);
        const Value document = Value::Parse(text, bounds);
        return Form<T>::Read(document);
    } catch (const Engine::FormatError& refused) {
        Enterprise::Outside::Refuse(what, refused);
        throw;
    }
}

} // namespace Korvalen::Json
