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

/// How much of the save was set back.
enum class Setback { None, Part, Whole };

/// Reports that the saved value `what` (a preference's key, or a repository and field) was set back, and why.
void Report(std::string_view what, std::string_view why);
/// Whether anything was reported since the launch.
bool Any();
/// Notes in the save that the player has a set-back to be told of. Made before the value set back is written, it
/// reaches the disk with it or before it, so that a kill or a close before the player has read of it leaves the next
/// launch to tell it all the same. `Report` notes a part; a note of the whole outweighs one of a part. Once the
/// player has read of a set-back, what is set back later in the same launch is not noted again.
void NoteUntold(Setback setback);
/// The set-back that the player has not yet read of, from this launch or an earlier one.
Setback Untold();
/// Says that the player has read of the set-back: the note goes with this frame's commit.
void Told();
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
