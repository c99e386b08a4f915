#include "backend/persistence/SavedDataDamage.h"

#include "backend/persistence/IPreferences.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/core/text/Parse.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/logging/KvLog.h"

namespace Korvalen::Enterprise::SavedDataDamage {
namespace {

struct Found {
    bool Any = false;
    /// The player read of it in this launch: what is set back after that, in the same launch, comes under what they
    /// read, as the game tells of a set-back once a launch.
    bool IsTold = false;
    std::function<void()> Listener;
};

/// A store of its own, so that it outlives whatever the player record's and the preferences' stores are changed to.
constexpr const char* NoteStore = "saved-data-damage";
constexpr const char* UntoldKey = "untold";
constexpr const char* PartText = "part";
constexpr const char* WholeText = "whole";

} // namespace

void Report(std::string_view what, std::string_view why) {
    KvLog::Report.NotifyException(
        Engine::FormatError("The saved {} could not be used and was set back: {}", what, why));
    NoteUntold(Setback::Part);
    Found& found = Engine::Static<Found>();
    found.Any = true;
    if (found.Listener) found.Listener();
}

bool Any() {
    return Engine::Static<Found>().Any;
}

void NoteUntold(Setback setback) {
    if (setback == Setback::None || Engine::Static<Found>().IsTold || Untold() >= setback) return;
    Engine::KeyValueStore(NoteStore).Set(UntoldKey, setback == Setback::Whole ? WholeText : PartText);
}

Setback Untold() {
    const std::optional<std::string> note = Engine::KeyValueStore(NoteStore).Get(UntoldKey);
    if (!note) return Setback::None;
    // A note that is neither still says that something was set back.
    return note == WholeText ? Setback::Whole : Setback::Part;
}

void Told() {
    Engine::Static<Found>().IsTold = true;
    if (Engine::KeyValueStore(NoteStore).Remove(UntoldKey)) Engine::KeyValueStore::Save();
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
