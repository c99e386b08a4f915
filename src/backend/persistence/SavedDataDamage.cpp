#include "backend/persistence/SavedDataDamage.h"

#include "backend/persistence/IPreferences.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/core/text/Parse.h"
#include "foundation/logging/KvLog.h"

namespace Korvalen::Enterprise::SavedDataDamage {
namespace {

struct Found {
    bool Any = false;
    std::function<void()> Listener;
};

} // namespace

void Report(std::string_view what, std::string_view why) {
    KvLog::Report.NotifyException(
        Engine::FormatError("The saved {} could not be used and was set back: {}", what, why));
    Found& found = Engine::Static<Found>();
    found.Any = true;
    if (found.Listener) found.Listener();
}

bool Any() {
    return Engine::Static<Found>().Any;
}

void OnReport(std::function<void()> listener) {
    Engine::Static<Found>().Listener = std::move(listener);
}

int ReadInt(IPreferences& preferences, const std::string& key, int fallback, int64_t least, int64_t most) {
    const std::optional<std::string> text = preferences.GetStringOrNull(key);
    if (!text) return fallback;
    const std::optional<int> value = Engine::TryParseInt(*text);
    if (value && *value >= least && *value <= most) return *value;
    Report(key, value ? fmt::format("{} lies outside {} to {}", *value, least, most)
                      : fmt::format("\"{}\" is no whole number", *text));
    preferences.Set(key, fallback);
    preferences.Save();
    return fallback;
}

bool ReadFlag(IPreferences& preferences, const std::string& key, bool ifDamaged) {
    const std::optional<std::string> text = preferences.GetStringOrNull(key);
    if (!text) return false;
    if (const std::optional<bool> value = Engine::TryParseBool(*text)) return *value;
    Report(key, fmt::format("\"{}\" is no true or false", *text));
    preferences.Set(key, ifDamaged);
    preferences.Save();
    return ifDamaged;
}

} // namespace Korvalen::Enterprise::SavedDataDamage
