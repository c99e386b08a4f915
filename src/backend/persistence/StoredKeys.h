#pragma once

#include <span>
#include <string_view>

namespace Korvalen::Enterprise {

/// Every key that the game keeps in its preferences, each with the kind of what it holds, which decides how a damaged
/// value of it reads back (`SavedDataDamage`). The table lives in StoredKeys.cpp, an entry a line, so that a script can
/// list it (tools/scripts/stored_keys.py). A key that no entry names is a mistake: once the game holds the store to the
/// table (`Hold`, at a development build's launch), reading or writing one throws, naming it. Main thread only.
namespace StoredKeys {

enum class Kind {
    /// Bought with money, or paid for and not yet given (a wheel's spin owed): a damaged value reads as bought, and a
    /// second copy keeps it.
    Bought,
    /// A thing done once (a grant paid, a free use spent, a tutorial seen): a damaged value reads as done.
    DoneOnce,
    /// A grant paid once, which nothing else tells from a new install (the arena's first tickets): a damaged value
    /// reads
    /// as paid, and a second copy keeps it.
    Granted,
    /// What was paid or claimed, a list or a position: a damaged value pays nothing again; a second copy keeps it, and
    /// a list longer than its kind holds is refused.
    PaidList,
    /// Progress earned: a damaged value is set back, and the player told what was lost.
    Progress,
    /// An event's stamp: a damaged one reads as a moment at which the running event goes on.
    Stamp,
    /// The mark of the entry of an event that the progress beside it belongs to (a digest of the entry, the start of
    /// its window): a second copy keeps it, and the progress is the running entry's where either copy names it, so
    /// that damage to one, even into another entry's mark, neither takes the player's place nor pays again.
    EntryMark,
    /// A choice of the player's or the game's: a damaged value goes back to its default.
    Choice,
    /// What the game makes again or only counts: caches, the save's own bookkeeping, analytics' counts.
    Cache,
};

/// How an entry's `Key` names keys: whole, or as the part that a key joined to an id begins or ends with.
enum class Match { Whole, Prefix, Suffix };

struct Entry {
    std::string_view Key;
    StoredKeys::Kind Kind;
    StoredKeys::Match Match = Match::Whole;
};

std::span<const Entry> All();
/// The entry that names `key`, or none.
const Entry* Find(std::string_view key);
/// The kind of a key of the table; throws for any other.
Kind KindOf(std::string_view key);
/// The key under which a value of the kinds that keep a second copy (`Bought`, `Granted`, `PaidList`, `EntryMark`)
/// keeps it.
std::string_view CopyPrefix();

/// From now on a key outside the table throws where the store reads or writes it; `ResetStatics` lets go.
void Hold();
/// Called by the store on each key that it reads or writes.
void Check(std::string_view key);

} // namespace StoredKeys
} // namespace Korvalen::Enterprise
