#pragma once

#include "engine/core/time/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The kinds of StoredKeys.h that keep a second copy, so that damage to one value can neither lose what the player
// bought nor pay again what was paid: the key must be of that kind in the table.

/// Whether the thing bought under `key` was bought: it was if either copy says so, and a damaged copy reads as bought
/// (reported). Both copies are made whole again.
bool ReadBought(IPreferences& preferences, const std::string& key);
/// As `ReadBought`, for a caller that asks in every frame: `copyKey` is `CopyKeyOf(key)`, made once, so that the
/// reading makes no string.
bool ReadBought(IPreferences& preferences, const std::string& key, const std::string& copyKey);
/// The key of the second copy that a key of the bought kind keeps.
std::string CopyKeyOf(const std::string& key);
/// Records the purchase in both copies, and saves.
void WriteBought(IPreferences& preferences, const std::string& key);
/// Whether the grant under `key`, paid once, was paid: as `ReadBought` reads a purchase, so that neither copy damaged
/// nor gone pays it again.
bool ReadGranted(IPreferences& preferences, const std::string& key);
/// Records the grant in both copies, and saves.
void WriteGranted(IPreferences& preferences, const std::string& key);
/// The ids paid or claimed under `key`, a JSON list of at most `most`: those of both copies, a damaged copy or one
/// longer than `most` counting as none (reported) and made whole from the other; none at all when neither copy can be
/// used, so that nothing is paid again until the list is whole.
std::optional<std::vector<std::string>> ReadPaidList(IPreferences& preferences, const std::string& key,
                                                     std::size_t most);
void WritePaidList(IPreferences& preferences, const std::string& key, const std::vector<std::string>& ids);
/// The ids under `key` as the versions before its second copy wrote them, one a line with each line ended: none where
/// the copy is there or the text has any other shape, which `ReadPaidList` reads. Nothing is reported here.
std::optional<std::vector<std::string>> ReadOlderPaidLines(IPreferences& preferences, const std::string& key);
/// How far the player has claimed along steps `none` (nothing claimed) to `most` under `key`: the furthest of both
/// copies; where neither can be used but one is damaged, `most`, so that no step is paid twice (reported).
int ReadClaimedPosition(IPreferences& preferences, const std::string& key, int none, int most);
void WriteClaimedPosition(IPreferences& preferences, const std::string& key, int position);
/// How far a thing that only goes forward (a state from locked to claimed) has gone along steps `none` to `most` under
/// `key`, kept as a claimed position is: the furthest of both copies, both made whole again; none where neither copy
/// can be used (a damaged one reported) or both are gone, for the caller to tell from what else it keeps.
std::optional<int> ReadFurthestStep(IPreferences& preferences, const std::string& key, int none, int most);
/// Removes a value of the kinds above, or an entry's mark, with its copy.
void RemoveWithCopy(IPreferences& preferences, const std::string& key);

/// The number saved under `key`, a key of an event's stamp, as a date packed with its kind or Unix milliseconds: none
/// where the key is gone or holds no whole number. Nothing is reported here: the stamp's own rule, asked next
/// (`IsPlayersStart`), reports one that cannot be used, so that one damage is reported once.
std::optional<int64_t> StampNumber(IPreferences& preferences, const std::string& key);

/// Whether `start`, the player's start of a running event as read from the stamp under `key` (none where it reads as
/// no date or is gone), can be theirs: no earlier than the event's window opens at `windowStart` and no later than
/// `now`, each give or take `slack`, as a zone moved since may read a local stamp a day off. One that cannot is
/// reported, and the caller reads the player as meeting the event at `now` and saves that in its place: a damaged
/// stamp never ends an event that runs, nor starts it past its window's end. All three are moments.
bool IsPlayersStart(std::string_view key, std::optional<DateTime> start, DateTime windowStart, DateTime now,
                    TimeSpan slack);

/// Whether the mark under `key`, of the kind `EntryMark`, that says which entry of an event the progress beside it
/// belongs to (a digest of the entry, the start of its window) names the running entry, whose mark is `running`. It
/// does where either copy names it, the other being reported where it is there and says otherwise (another number, no
/// number, or gone beside its copy); and where neither is another entry's mark but one is no whole number (reported).
/// Both copies then hold `running` again: damage to one neither takes the player's place nor pays again what was
/// claimed there. Both absent, or both naming other entries, is another entry's.
bool MarksRunningEntry(IPreferences& preferences, const std::string& key, int64_t running);
/// The entry's mark under `key` that both copies hold, or the main key where an older save kept no copy; none where
/// they differ or cannot be read, for `MarksRunningEntry` to judge. Nothing is reported here.
std::optional<int64_t> ReadEntryMark(IPreferences& preferences, const std::string& key);
/// Saves `mark` in both copies of the entry's mark under `key`.
void WriteEntryMark(IPreferences& preferences, const std::string& key, int64_t mark);

/// Refuses a stored list of `count` entries where its kind holds at most `most` (reported): the caller reads it as
/// damaged whole, never paying or showing the entries past its bound.
bool IsLongerThanItsKind(std::string_view key, std::size_t count, std::size_t most);

} // namespace SavedDataDamage
} // namespace Korvalen::Enterprise
