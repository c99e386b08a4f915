#pragma once

#include "backend/persistence/StoredKeys.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Brisklane {

/// A wrong shape of a stored value, each built from the form of the value that the save holds under the key (a whole
/// number, a date, a flag, a text, a list, a record) so that no shape of a form is left out for a key of it.
struct Shape {
    /// Where the shape is put.
    enum class Place {
        /// The store that the game reads, in place of the value.
        Store,
        /// The store that older versions kept, in the form that it writes, with the key gone from the game's own: a
        /// released game's save, which must read as written.
        OlderStore,
    };

    std::string Name;
    /// The text put in its place, or none where the key is taken away.
    std::optional<std::string> Text;
    /// Whether it is a value of the form that the key holds (a whole number of a whole number's key, a date of a
    /// date's, none at all), which the game cannot tell from one that it wrote.
    bool OfItsForm = false;
    /// The field of a stored record that it damages alone, or none for the whole value.
    std::string Field;
    Place Where = Place::Store;
    /// For a key of a kind that keeps a second copy: the copy's own damage, given as the text put in its place or none
    /// where it is taken away, so that both copies are damaged, each in another shape.
    std::optional<std::optional<std::string>> Copy;
    /// Whether it is a value that the game writes itself for a key of its form (0 of a count): progress that it sets
    /// back reads as the player's own, with no word.
    bool AsWritten = false;
    /// Whether it holds nothing, which reads as nothing earned, as the key gone does.
    bool Empties = false;
};

/// The wrong shapes that a value stored as `held` under `key` can take: a wrong kind, a text that is no number, a
/// value past its bounds or at a number's edges, a date far from any event, an empty, a strange or a long list, a
/// record's field alone, an empty, a long, a broken or a NUL text, the value in the older store's form; the key gone;
/// and, for a kind that keeps a second copy, both copies damaged apart. A key that the save does not hold is given the
/// shapes of every kind, as a value that appears where none was, in the shapes that no kind can hold as it stands.
std::vector<Shape> ShapesOf(const std::string& key, const std::optional<std::string>& held);

/// Puts `shape` under `key` in the preferences, and in the copy's place where it damages both copies.
void Put(const std::string& key, const Shape& shape);

/// Whether `shape` under `key` is of the form of the mark that says which entry of an event the progress beside it
/// belongs to: another value of that form is another entry, which starts afresh, and only a shape that no entry's mark
/// takes must keep the player's place.
bool MarksAnotherEntry(const std::string& key, const Shape& shape);

} // namespace Korvalen::Brisklane
