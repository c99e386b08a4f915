#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Korvalen::Enterprise {

class IPreferences;

/// Saved values that live beside the player record, such as an event's progress in the preferences or an entry of a
/// repository, and that could not be used when they were read: each is set back to its default and reported as it is
/// found, and the game tells the player once a launch, as it does of a field of the record that was set back.
/// Main thread only.
namespace SavedDataDamage {

/// Reports that the saved value `what` (a preference's key, or a repository and field) was set back, and why.
void Report(std::string_view what, std::string_view why);
/// Whether anything was reported since the launch.
bool Any();
/// Called at each later report, in place of any listener before it.
void OnReport(std::function<void()> listener);

/// The saved integer under `key` while it lies from `least` to `most`. Any other is reported, and `fallback` is
/// saved in its place and given; an absent key gives `fallback` and reports nothing.
int ReadInt(IPreferences& preferences, const std::string& key, int fallback, int64_t least, int64_t most);
/// The saved flag under `key`; an absent key gives false. One that is no true or false is reported, and `ifDamaged`
/// is saved in its place and given: for a flag that marks a thing done once (a grant paid, a free use spent), true,
/// so that a damaged flag does not do it again.
bool ReadFlag(IPreferences& preferences, const std::string& key, bool ifDamaged);

} // namespace SavedDataDamage
} // namespace Korvalen::Enterprise
