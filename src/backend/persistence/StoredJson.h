#pragma once

#include "backend/persistence/IPreferences.h"
#include "engine/core/Error.h"
#include "foundation/json/OutsideForms.h"

/// Records, lists and maps kept in preferences as JSON text.
namespace Korvalen::Enterprise::StoredJson {

/// Leaves `value` alone, and gives false, when the key is missing or its text does not read as a `T` (reported).
template <class T>
bool TryLoad(IPreferences& preferences, const std::string& key, T& value) {
    const std::optional<std::string> text = preferences.GetStringOrNull(key);
    if (!text) return false;
    try {
        value = Json::ReadKept<T>(*text, fmt::format("The stored \"{}\"", key));
        return true;
    } catch (const Engine::Error&) {
        return false;
    }
}

template <class T>
void Store(IPreferences& preferences, const std::string& key, const T& value) {
    preferences.Set(key, Json::Serialize(value));
}

} // namespace Korvalen::Enterprise::StoredJson
