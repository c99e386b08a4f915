/*
 * Reads values from the preferences that may be damaged, and mends many of them as it reads. A
 * reader takes the text, parses it and checks it against its bounds; text that fails goes to
 * Report, which notifies the log, leaves a note in a store of its own and calls the listener,
 * after which the reader settles on a value and often writes it back. Values tied to payment stand
 * under two keys, the second made by CopyOf, and the two are joined in favour of what was already
 * bought or claimed. What was reported and told in this launch is shared through one static Found,
 * while the note carries over to later launches.
 */
#include "backend/persistence/SavedDataDamage.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/Preferences.h"
#include "backend/persistence/StoredKeys.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/Calendar.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/json/JSONNode.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/logging/KvLog.h"

#include <algorithm>

namespace Korvalen::Enterprise::SavedDataDamage {
namespace {

struct Found {
    // Stays true after Told: it says that something was reported, not that the player still has to
    // read of it.
    bool Any = false;
    /// The player read of it in this launch: what is set back after that, in the same launch, comes under what they
    /// read, as the game tells of a set-back once a launch.
    bool IsTold = false;
    // A single slot, empty until OnReport fills it.
    std::function<void()> Listener;
};

// The kind check ties a key to its own family of readers: a key of the kind PaidList given to
// ReadBought throws here, before its list could be read as a damaged flag and overwritten with
// true.
std::string CopyOf(const std::string& key, StoredKeys::Kind kind) {
    if (StoredKeys::KindOf(key) != kind)
        throw Engine::ArgumentError("The stored key \"{}\" is not of the kind that keeps a second copy", key);
    return std::string(StoredKeys::CopyPrefix()) + key;
}

/// A copy's text: none where it is absent; `Damaged` where it cannot be used.
template <class T>
struct Copy {
    // Empty both where the key is absent and where its text is unusable, so a caller has to look
    // at Damaged to tell the two apart.
    std::optional<T> Value;
    bool Damaged = false;
};

// Reports under the key it was given, so damage to the second copy is reported with its prefixed
// key. The word in readsAs goes into the message alone and does not change the result.
Copy<bool> FlagCopy(IPreferences& preferences, const std::string& key, std::string_view readsAs) {
    const std::optional<std::string> text = preferences.GetStringOrNull(key);
    if (!text) return {};
    const std::optional<bool> value = Preferences::FlagOf(*text);
    if (!value) Report(key, fmt::format("\"{}\" is no true or false, and reads as {}", *text, readsAs));
    // Text "1" gives {true, false}, "0" gives {false, false}, and text that is no flag gives
    // {none, true}.
    return {value, !value};
}

// Writes true and has no way to write false: a flag of these kinds is taken back by removing both
// keys, as RemoveWithCopy does.
void WriteBothFlags(IPreferences& preferences, const std::string& key, StoredKeys::Kind kind) {
    preferences.Set(key, true);
    preferences.Set(CopyOf(key, kind), true);
    preferences.Save();
}

/// A flag kept twice: set if either copy says so or cannot be used; both are made whole again.
bool ReadBothFlags(IPreferences& preferences, const std::string& key, const std::string& copyKey, StoredKeys::Kind kind,
                   std::string_view readsAs) {
    const Copy<bool> stored = FlagCopy(preferences, key, readsAs);
    const Copy<bool> copy = FlagCopy(preferences, copyKey, readsAs);
    // Both copies are read before they are joined, so damage to each is reported. With "0" beside
    // unreadable text the result is true; with "0" beside nothing it is false.
    const bool set = stored.Value.value_or(false) || copy.Value.value_or(false) || stored.Damaged || copy.Damaged;
    // An empty Value also differs from true, so an absent or damaged copy is written again here. A
    // damaged copy makes the result true, so it is replaced at once and not reported at the next
    // read. A result of false writes nothing.
    if (set && (stored.Value != true || copy.Value != true)) WriteBothFlags(preferences, key, kind);
    return set;
}

Copy<std::vector<std::string>> ListCopy(IPreferences& preferences, const std::string& key, std::size_t most) {
    const std::optional<std::string> text = preferences.GetStringOrNull(key);
    if (!text) return {};
    std::optional<std::vector<std::string>> ids;
    try {
        const Json::Value list = Json::ReadKept<Json::Value>(*text, fmt::format("The stored \"{}\"", key));
        // IsLongerThanItsKind has already reported the list, so this returns at once and does not
        // reach the second Report below.
        if (list.IsArray() && IsLongerThanItsKind(key, list.Written(), most)) return {std::nullopt, true};
        // Read whole: an entry that is no id (null among them), dropped alone, would leave an id that was paid unpaid.
        const Json::Detail::ReadWhole whole;
        // JSON that is no array leaves ids without a value and is reported below, while an empty
        // array gives an empty list, which is usable.
        if (list.IsArray()) {
            ids.emplace();
            // Read as optionals so that a null entry shows up as one and refuses the list.
            for (std::optional<std::string>& id : Json::Form<std::vector<std::optional<std::string>>>::Read(list)) {
                if (!id) throw Engine::FormatError("null is no id");
                ids->push_back(std::move(*id));
            }
        }
    } catch (const Engine::FormatError&) {
        // Entries before the bad one are already in ids: for ["a", null] it holds "a" when the
        // null throws. Without the reset that partial list would pass as a whole one.
        ids.reset();
    }
    if (ids) return {std::move(*ids)};
    Report(key, "it is no list of ids, and pays nothing that its copy does not");
    return {std::nullopt, true};
}

Copy<int> PositionCopy(IPreferences& preferences, const std::string& key, int none, int most) {
    const std::optional<std::string> text = preferences.GetStringOrNull(key);
    if (!text) return {};
    const std::optional<int> value = Engine::TryParseInt(*text);
    // Both ends count as valid, so a stored position equal to none is a usable value and not
    // damage. With steps 0 to 5, "0" and "5" are read and "6" is damaged.
    if (value && *value >= none && *value <= most) return {value};
    Report(key,
           fmt::format("\"{}\" is no step from {} to {}, and pays nothing that its copy does not", *text, none, most));
    return {std::nullopt, true};
}
/// A store of its own, so that it outlives whatever the player record's and the preferences' stores are changed to.
constexpr const char* NoteStore = "saved-data-damage";
constexpr const char* UntoldKey = "untold";
constexpr const char* PartText = "part";
constexpr const char* WholeText = "whole";

} // namespace

// The listener comes last, when Any already gives true and the note is made. It runs inside the
// read that found the damage, before that reader has written its replacement, so the damaged text
// may still be under the key.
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
    // Relies on the order None, Part, Whole of the enum: a part after a whole is dropped, and a
    // whole after a part overwrites it.
    if (setback == Setback::None || Engine::Static<Found>().IsTold || Untold() >= setback) return;
    Engine::KeyValueStore(NoteStore).Set(UntoldKey, setback == Setback::Whole ? WholeText : PartText);
}

Setback Untold() {
    // Asks the store and not Found, so a note left by an earlier launch counts too.
    const std::optional<std::string> note = Engine::KeyValueStore(NoteStore).Get(UntoldKey);
    if (!note) return Setback::None;
    // A note that is neither still says that something was set back.
    return note == WholeText ? Setback::Whole : Setback::Part;
}

void Told() {
    Engine::Static<Found>().IsTold = true;
    if (Engine::KeyValueStore(NoteStore).Remove(UntoldKey)) Engine::KeyValueStore::Save();
}

// An empty function takes the listener away, as Report tests it before the call.
void OnReport(std::function<void()> listener) {
    Engine::Static<Found>().Listener = std::move(listener);
}

// The fallback is not checked against the bounds, so it must lie within them: one outside would be
// saved here and reported again at the next read. With bounds 0 to 10 and fallback 0, "12" is
// reported and replaced by 0, which the next read accepts.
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
    // An absent flag gives false even where ifDamaged is true: a thing done once counts as not
    // done until something is stored.
    if (!text) return false;
    if (const std::optional<bool> value = Preferences::FlagOf(*text)) return *value;
    Report(key, fmt::format("\"{}\" is no true or false", *text));
    preferences.Set(key, ifDamaged);
    preferences.Save();
    return ifDamaged;
}

bool ReadBought(IPreferences& preferences, const std::string& key) {
    return ReadBothFlags(preferences, key, CopyOf(key, StoredKeys::Kind::Bought), StoredKeys::Kind::Bought, "bought");
}

// Must be given the key that CopyKeyOf makes. Mending works out its own copy key, so any other
// copyKey would be read here but not made whole. The kind of the key is checked only when a write
// is needed.
bool ReadBought(IPreferences& preferences, const std::string& key, const std::string& copyKey) {
    return ReadBothFlags(preferences, key, copyKey, StoredKeys::Kind::Bought, "bought");
}

std::string CopyKeyOf(const std::string& key) {
    return CopyOf(key, StoredKeys::Kind::Bought);
}

void WriteBought(IPreferences& preferences, const std::string& key) {
    WriteBothFlags(preferences, key, StoredKeys::Kind::Bought);
}

bool ReadGranted(IPreferences& preferences, const std::string& key) {
    return ReadBothFlags(preferences, key, CopyOf(key, StoredKeys::Kind::Granted), StoredKeys::Kind::Granted, "paid");
}

void WriteGranted(IPreferences& preferences, const std::string& key) {
    WriteBothFlags(preferences, key, StoredKeys::Kind::Granted);
}

std::optional<std::vector<std::string>> ReadPaidList(IPreferences& preferences, const std::string& key,
                                                     std::size_t most) {
    const std::string copyKey = CopyOf(key, StoredKeys::Kind::PaidList);
    Copy<std::vector<std::string>> stored = ListCopy(preferences, key, most);
    const Copy<std::vector<std::string>> copy = ListCopy(preferences, copyKey, most);
    // None is given only where damage leaves nothing to read. Two absent copies are no damage and
    // give an empty list.
    if (!stored.Value && !copy.Value && (stored.Damaged || copy.Damaged)) return std::nullopt;
    std::vector<std::string> ids = std::move(stored.Value).value_or(std::vector<std::string>());
    // Kept to tell below whether the merge or the trimming changed the main list.
    const std::vector<std::string> before = ids;
    // Ids that only the copy holds go to the end: [a, b] beside [b, c] gives [a, b, c]. Each copy
    // is within the bound by itself, but the two together may pass it.
    for (const std::string& id : copy.Value.value_or(std::vector<std::string>()))
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    // The newest are kept where both copies together pass the bound.
    if (ids.size() > most) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(most));
    // A damaged copy is made whole even where the other holds what it would have: what was set back is kept in its
    // place, so that it is told once.
    const bool absent = !preferences.HasKey(key) && !preferences.HasKey(copyKey);
    // Reading a key that was never stored creates nothing. The test of stored.Damaged is needed
    // where the copy is an empty list: the merged list then equals both before and the copy, yet
    // the main key still holds damaged text.
    if (!absent && (ids != before || copy.Value != ids || stored.Damaged)) WritePaidList(preferences, key, ids);
    return ids;
}

// The bound is not checked here: a list longer than the one its reader passes would be refused in
// both copies, and ReadPaidList would then give none.
void WritePaidList(IPreferences& preferences, const std::string& key, const std::vector<std::string>& ids) {
    const std::string text = Enterprise::SimpleJsonUtils::CreateJsonArray(ids).ToString();
    preferences.Set(key, text);
    preferences.Set(CopyOf(key, StoredKeys::Kind::PaidList), text);
    preferences.Save();
}

// To be asked before ReadPaidList, which takes such lines for a damaged list and reports them.
std::optional<std::vector<std::string>> ReadOlderPaidLines(IPreferences& preferences, const std::string& key) {
    if (preferences.HasKey(CopyOf(key, StoredKeys::Kind::PaidList))) return std::nullopt;
    const std::optional<std::string> text = preferences.GetStringOrNull(key);
    // The final line end also keeps the loop below sound: each search from a start within the text
    // finds one, so end is never npos.
    if (!text || text->empty() || text->back() != '\n') return std::nullopt;
    std::vector<std::string> ids;
    for (std::size_t start = 0; start < text->size();) {
        const std::size_t end = text->find('\n', start);
        // Blank lines are skipped: "a\n\nb\n" gives a and b.
        if (end > start) ids.emplace_back(*text, start, end - start);
        start = end + 1;
    }
    return ids;
}

int ReadClaimedPosition(IPreferences& preferences, const std::string& key, int none, int most) {
    const std::string copyKey = CopyOf(key, StoredKeys::Kind::PaidList);
    const Copy<int> stored = PositionCopy(preferences, key, none, most);
    const Copy<int> copy = PositionCopy(preferences, copyKey, none, most);
    if (!stored.Value && !copy.Value) {
        // Both keys absent means that nothing was claimed, and nothing is written.
        if (!stored.Damaged && !copy.Damaged) return none;
        WriteClaimedPosition(preferences, key, most);
        return most;
    }
    // Steps must grow from none upward, as none stands in for a copy that cannot be used. With
    // steps 0 to 5, "3" beside unreadable text gives 3, saved in both; "9" beside nothing gives 5
    // by the branch above.
    const int position = std::max(stored.Value.value_or(none), copy.Value.value_or(none));
    if (stored.Value != position || copy.Value != position) WriteClaimedPosition(preferences, key, position);
    return position;
}

std::optional<int> ReadFurthestStep(IPreferences& preferences, const std::string& key, int none, int most) {
    const Copy<int> stored = PositionCopy(preferences, key, none, most);
    const Copy<int> copy = PositionCopy(preferences, CopyOf(key, StoredKeys::Kind::PaidList), none, most);
    // Unlike ReadClaimedPosition, this writes nothing when neither copy is usable. Damaged text
    // stays, and is reported at each read, until the caller stores a step with
    // WriteClaimedPosition.
    if (!stored.Value && !copy.Value) return std::nullopt;
    const int step = std::max(stored.Value.value_or(none), copy.Value.value_or(none));
    if (stored.Value != step || copy.Value != step) WriteClaimedPosition(preferences, key, step);
    return step;
}

void WriteClaimedPosition(IPreferences& preferences, const std::string& key, int position) {
    preferences.Set(key, position);
    preferences.Set(CopyOf(key, StoredKeys::Kind::PaidList), position);
    preferences.Save();
}

std::optional<int64_t> StampNumber(IPreferences& preferences, const std::string& key) {
    if (StoredKeys::KindOf(key) != StoredKeys::Kind::Stamp)
        throw Engine::ArgumentError("The stored key \"{}\" is no event's stamp", key);
    const std::optional<std::string> text = preferences.GetStringOrNull(key);
    return text ? Engine::TryParseLong(*text) : std::nullopt;
}

bool IsPlayersStart(std::string_view key, std::optional<DateTime> start, DateTime windowStart, DateTime now,
                    TimeSpan slack) {
    if (start) {
        // The slack is added to the start, not taken from the window. With a slack of one day, a
        // window opening on the 10th and now on the 12th, all at midnight, starts from the 9th to
        // the 13th pass. Where Add gives no sum for the start it is refused; where it gives none
        // for now, there is no upper bound.
        const std::optional<DateTime> earliest = Engine::Calendar::Add(*start, slack);
        const std::optional<DateTime> latest = Engine::Calendar::Add(now, slack);
        if (earliest && *earliest >= windowStart && (!latest || *start <= *latest)) return true;
    }
    Report(key, start ? fmt::format("{} is no start of the running event", start->ToString("o"))
                      : std::string("the running event's start is no date, or is gone"));
    return false;
}

// Both keys have to go: a copy left behind would bring a purchase or a claim back at the next
// read. Save is not called here, unlike in the writers.
void RemoveWithCopy(IPreferences& preferences, const std::string& key) {
    const StoredKeys::Kind kind = StoredKeys::KindOf(key);
    preferences.Remove(key);
    const bool ownKind =
        kind == StoredKeys::Kind::Bought || kind == StoredKeys::Kind::Granted || kind == StoredKeys::Kind::EntryMark;
    // Any other kind is treated as PaidList, so CopyOf throws for a key whose kind keeps no copy.
    preferences.Remove(CopyOf(key, ownKind ? kind : StoredKeys::Kind::PaidList));
}

bool MarksRunningEntry(IPreferences& preferences, const std::string& key, int64_t running) {
    const std::string copyKey = CopyOf(key, StoredKeys::Kind::EntryMark);
    // Index 0 is the main key and index 1 its copy, here and in marks.
    const std::optional<std::string> texts[] = {preferences.GetStringOrNull(key), preferences.GetStringOrNull(copyKey)};
    std::optional<int64_t> marks[std::size(texts)];
    for (std::size_t at = 0; at < std::size(texts); ++at)
        if (texts[at]) marks[at] = Engine::TryParseLong(*texts[at]);
    // A mark that is absent or unreadable has no value and so equals no running entry.
    const auto names = [&](std::size_t at) { return marks[at] == running; };
    const auto damaged = [&](std::size_t at) { return texts[at] && !marks[at]; };
    if (!names(0) && !names(1)) {
        // Another entry's: the copies agree on it, or one holds it beside nothing.
        if (!damaged(0) && !damaged(1)) return false;
        // One copy is damaged and the other is a readable number of another entry, which decides.
        // With running 7, "x" beside "8" gives false, while "x" beside nothing, or beside "y",
        // goes on and counts as the running entry.
        if (marks[0] || marks[1]) return false;
    }
    for (std::size_t at = 0; at < std::size(texts); ++at) {
        // An older save kept no copy: the main key alone is whole, and the copy is made.
        if (names(at) || (!texts[at] && !(at == 0 && names(1)))) continue;
        Report(at == 0 ? key : copyKey,
               !texts[at] ? std::string("it is gone beside its copy, which names the running entry")
               : marks[at]
                   ? fmt::format("{} names another entry than its copy, which names the running one", *marks[at])
                   : fmt::format("\"{}\" is no mark of an entry, and reads as the running one's", *texts[at]));
    }
    // Comes after the reports, and writes nothing where both copies already hold the running mark,
    // so an undamaged pair can be asked often.
    WriteEntryMark(preferences, key, running);
    return true;
}

std::optional<int64_t> ReadEntryMark(IPreferences& preferences, const std::string& key) {
    const std::optional<std::string> text = preferences.GetStringOrNull(key);
    const std::optional<std::string> copy = preferences.GetStringOrNull(CopyOf(key, StoredKeys::Kind::EntryMark));
    // Compares the texts, not the numbers, so "7" beside "07" gives none. A missing main key gives
    // none even where its copy is there.
    if (!text || (copy && copy != text)) return std::nullopt;
    return Engine::TryParseLong(*text);
}

void WriteEntryMark(IPreferences& preferences, const std::string& key, int64_t mark) {
    if (preferences.GetStringOrNull(key) == std::to_string(mark) &&
        preferences.GetStringOrNull(CopyOf(key, StoredKeys::Kind::EntryMark)) == std::to_string(mark))
        return;
    preferences.Set(key, mark);
    preferences.Set(CopyOf(key, StoredKeys::Kind::EntryMark), mark);
    preferences.Save();
}

// Reports by itself, so a caller that gets true should not report the same list again. A count
// equal to most passes: with a bound of 50, 50 entries are accepted and 51 refused.
bool IsLongerThanItsKind(std::string_view key, std::size_t count, std::size_t most) {
    if (count <= most) return false;
    Report(key, fmt::format("it holds {} entries where its kind holds at most {}", count, most));
    return true;
}

} // namespace Korvalen::Enterprise::SavedDataDamage
