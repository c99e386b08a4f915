#pragma once

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/StoredKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace Korvalen {

/// The wrong shapes of a list of what was paid, as a copy of it may hold them: no list, no number, an empty list, a
/// record, a list of ids that were never paid, or the copy gone.
inline const std::optional<std::string> DamagedListShapes[] = {"7", "plenty", "[]", "{}", R"(["other"])", std::nullopt};

/// Puts each copy of the value kept twice under `key` (the key itself, then its second copy) in each of `shapes` in
/// turn, alone, and calls `check` after each, traced with the copy and the shape. `heal`, where given, runs after each
/// check, to put both copies back whole for the next.
template <class Shapes>
void DamageEachCopyAlone(
    Enterprise::IPreferences& preferences, const std::string& key, const Shapes& shapes,
    const std::function<void(const std::string& damaged, const std::optional<std::string>& shape)>& check,
    const std::function<void()>& heal = {}) {
    const std::string copy = std::string(Enterprise::StoredKeys::CopyPrefix()) + key;
    for (const std::string& damaged : {key, copy}) {
        for (const std::optional<std::string>& shape : shapes) {
            SCOPED_TRACE(damaged + " = " + shape.value_or("(gone)").substr(0, 40));
            if (shape)
                preferences.Set(damaged, *shape);
            else
                preferences.Remove(damaged);
            check(damaged, shape);
            if (heal) heal();
        }
    }
}

} // namespace Korvalen
