#include "engine/io/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/time/SavedClock.h"
#include "engine/io/Disk.h"
#include "engine/io/Files.h"
#include "engine/io/SetAside.h"
#include "engine/io/StoreDatabase.h"
#include "engine/io/StoreReserve.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Korvalen::Engine {
namespace {

constexpr const char* ReserveName = "stores.reserve";

/// Whether the data folder holds a file with something in it beside the empty database: the game writes nothing there
/// before the database's header, and the first launch makes the room beside it next, so such a file shows that the
/// folder held a save even where the room is gone too.
bool HoldsAnythingBeside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::recursive_directory_iterator entry(
        file.parent_path(), std::filesystem::directory_options::skip_permission_denied, error);
    for (const std::filesystem::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
        if (entry->path() == file || entry->is_symlink(error) || !entry->is_regular_file(error)) continue;
        if (entry->file_size(error) > 0 && !error) return true;
        error.clear();
    }
    return false;
}

/// Whether the database at `file` was emptied: a launch writes its header as it makes it, before the room beside it
/// is made and before anything else of the game's is written, so an empty file beside the room, or beside any file
/// that holds something, held a save that is gone. An empty file alone, with no more than empty ones beside it, is
/// one that a first launch made and was stopped in, or that a full disk left, and holds nothing that was saved.
bool WasEmptied(const std::filesystem::path& file, const std::filesystem::path& reserve) {
    std::error_code error;
    const bool isEmpty = std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0;
    return isEmpty && !error && (Files::Exists(reserve) || HoldsAnythingBeside(file));
}

/// The files that the database keeps beside itself under its own name: its log, the log's index and the journal of a
/// commit made the older way.
constexpr std::array<const char*, 3> SideSuffixes{"-wal", "-shm", "-journal"};

/// Whether anything stands at `path`, a broken link too.
bool Stands(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool HasSideFiles(const std::filesystem::path& file) {
    return std::ranges::any_of(SideSuffixes, [&](const char* suffix) { return Stands(file.string() + suffix); });
}

/// Whether the folder shows that a save stood where the database at `file` is gone, deleted or moved away: the room
/// beside it, a side file of its own, or any file that holds something, none of which the game writes before it. A
/// first launch, stopped before its first save or on a full disk, leaves none of them without the database.
bool ShowsASaveStood(const std::filesystem::path& file, const std::filesystem::path& reserve) {
    return Stands(reserve) || HasSideFiles(file) || HoldsAnythingBeside(file);
}

/// While the disk refuses writes, the end of a frame tries again only this often.
constexpr int RetryFrames = 120;

/// Where the game's clock is kept: its latest moment, the device's last far jump ahead and the last return from one
/// (`SavedClock`), each as ticks of UTC and spans in ticks, apart by spaces.
constexpr const char* ClockStore = "clock";
constexpr const char* LatestKey = "latest";
constexpr const char* FarJumpKey = "far-jump";
constexpr const char* ReturnKey = "return";

/// Where each commit notes the room set aside for a full disk that it supersedes: the `StoreReserve::Sequence` of its
/// last half, in decimal.
constexpr const char* ReserveStore = "reserve";
constexpr const char* TakenKey = "taken";

/// Where the database's damaged copy is noted until the player has been told of it, and then the newest one told of.
/// An erase keeps it: it holds nothing of the player's.
constexpr const char* DamageStore = "damage";
constexpr const char* UntoldKey = "untold";
constexpr const char* ToldKey = "told";
/// Where a database that was gone from the folder is noted until the player has been told that their save is lost.
constexpr const char* MissingKey = "missing";

/// The numbers of a clock's entry, none for one that is damaged: of the wrong count, or not ticks of the calendar.
template <size_t Count>
std::optional<std::array<int64_t, Count>> ReadTicks(const KeyValueStore::Entries& entries, const char* key) {
    const auto kept = entries.find(key);
    if (kept == entries.end()) return std::nullopt;
    std::array<int64_t, Count> numbers{};
    const char* at = kept->second.data();
    const char* end = at + kept->second.size();
    for (size_t index = 0; index < Count; ++index) {
        if (index > 0 && (at == end || *at++ != ' ')) return std::nullopt;
        const auto [next, error] = std::from_chars(at, end, numbers[index]);
        if (error != std::errc() || numbers[index] < 0 || numbers[index] > DateTime::MaxTicks) return std::nullopt;
        at = next;
    }
    if (at != end) return std::nullopt;
    return numbers;
}

DateTime Utc(int64_t ticks) {
    return DateTime::FromTicks(ticks, DateTimeKind::Utc);
}

/// Every store's entries, and which of them the database has yet to hear of.
class Storage {
public:
    ~Storage() {
        // The process is ending: what waits for a commit is told nothing, as after a kill.
        _whenSaved.clear();
        Commit();
    }

    /// Recursive, since a listener to our error messages may itself use a store.
    std::recursive_mutex Mutex;

    KeyValueStore::Entries& EntriesOf(const std::string& store) {
        if (!_isLoaded) Load();
        return _stores[store];
    }

    void MarkRefetchable(std::string_view key) { _refetchable.emplace(key); }

    void MarkChanged(const std::string& store, std::string_view key) {
        _changed.emplace(store, key);
        _isKept = false;
    }

    /// Within a frame or a step, a commit is only noted: a tap, a message or an update that saves half way through
    /// would otherwise put half of what it does on the disk.
    bool Save() {
        if (!IsBetweenSteps()) {
            _commitDue = true;
            return true;
        }
        return Commit();
    }

    void BeginStep() { ++_steps; }
    void EndStep() {
        if (--_steps == 0 && !_inFrame && std::exchange(_commitDue, false)) Commit();
    }

    void BeginFrame() { _inFrame = true; }

    /// A commit that the disk refuses is put aside in the reserve unless it must be all or nothing, as an erase is.
    bool Commit() {
        if (_changed.empty()) return TellSaved();
        KeepClock();
        try {
            Write();
        } catch (const IoError& error) {
            Keep();
            Refused(fmt::format("Could not save to {}: {}", _file.string(), error.what()));
            return false;
        }
        _changed.clear();
        _isFailing = false;
        _erases = false;
        // What it held is in the database now; where it cannot be emptied, the next commit empties it first. The disk
        // takes writes now: where the room went while the game ran, it is made again before the disk can fill.
        if (_reserve.Clear()) _reserve.KeepRoom();
        return TellSaved();
    }

    void WhenSaved(std::function<void()> then) {
        _whenSaved.push_back(std::move(then));
        if (IsBetweenSteps()) Commit();
    }

    bool CannotSave() {
        if (!_isLoaded) Load();
        return _isFailing;
    }

    /// A step that a coroutine holds across frames keeps its writes waiting until it ends.
    void EndFrame() {
        _inFrame = false;
        if (_steps > 0) return;
        _commitDue = false;
        if (!_isFailing || --_framesUntilRetry <= 0)
            Commit();
        else
            Keep();
    }

    bool EraseAllBut(std::string_view kept) {
        if (!_isLoaded) Load();
        // What waits in the reserve reaches the database first, so that it never comes back over the erase.
        if (_reserve.Holds() && !Commit()) return false;
        // A refused erase is none: the stores hold what they held, and no later commit erases what the player was
        // told is kept.
        StoreDatabase::Stores before = _stores;
        StoreDatabase::Keys changedBefore = _changed;
        const bool wasKept = _isKept;
        for (auto& [store, entries] : _stores) {
            if (store == kept || store == DamageStore) continue;
            for (const auto& [key, value] : std::exchange(entries, {})) MarkChanged(store, key);
        }
        _erases = true;
        if (!Commit()) {
            _stores = std::move(before);
            _changed = std::move(changedBefore);
            _isKept = wasKept;
            _erases = false;
            return false;
        }
        try {
            if (_database) _database->Compact();
        } catch (const IoError& error) {
            // The erase is committed; only the space that it freed still holds what it erased.
            Log::Warning(fmt::format("Could not compact {}: {}", _file.string(), error.what()));
        }
        return true;
    }

    void Abandon() {
        Clock::ForgetLatest();
        _changed.clear();
        _commitDue = false;
        _whenSaved.clear();
        _stores.clear();
        _database.reset();
        _isLoaded = false;
        _damagedCopy.reset();
        _isFailing = false;
        _isKept = true;
        _erases = false;
    }

    std::optional<std::string> DamagedCopy() {
        if (!_isLoaded) Load();
        return _damagedCopy;
    }

    std::optional<std::string> DamagedReserve() {
        if (!_isLoaded) Load();
        return _reserve.SetAside();
    }

private:
    /// A database that is sound but cannot be opened for writing, as on a full disk, is read as it stands, and what is
    /// saved waits until the disk takes it. One that cannot be read at all throws: going on with empty stores would
    /// overwrite the save.
    void Load() {
        const bool wasThere = Files::Exists(_file);
        const bool wasTakenAway = !wasThere && ShowsASaveStood(_file, _reserveFile);
        const std::optional<std::string> leftAside = wasTakenAway ? SetAsideLeftovers() : std::nullopt;
        try {
            if (WasEmptied(_file, _reserveFile)) throw DamagedDatabaseError("the file is empty");
            try {
                StoreDatabase database(_file);
                _stores = database.ReadAll();
                _database = std::move(database);
                FindUntoldDamage(wasThere, leftAside);
            } catch (const DamagedDatabaseError&) {
                throw;
            } catch (const IoError& error) {
                _stores = ReadUnwritable();
                FindUntoldDamage(wasThere, leftAside);
                Refused(fmt::format("Could not open {} for writing: {}", _file.string(), error.what()));
            }
        } catch (const DamagedDatabaseError& error) {
            NoteUntoldDamage(Replace(error));
        }
        if (wasTakenAway && !_damagedCopy) NoteMissing(leftAside);
        _isLoaded = true;
        TakeReserve();
        RestoreClock();
    }

    /// A damaged copy that the player has not been told of: noted in the stores since it was set aside, or, where a
    /// kill came before the new game's first commit, the newest copy beside a database that holds nothing yet. A save
    /// that played on beside a copy, as one of an older version that told of it did, has been told of it. What a gone
    /// database left beside it (`leftAside`) is no such copy.
    void FindUntoldDamage(bool wasThere, const std::optional<std::string>& leftAside) {
        const KeyValueStore::Entries& damage = _stores[DamageStore];
        if (const auto untold = damage.find(UntoldKey); untold != damage.end()) {
            _damagedCopy = untold->second;
            return;
        }
        const std::optional<std::string> newest = SetAside::Newest(_file);
        const auto told = damage.find(ToldKey);
        if (!newest || newest == leftAside || (told != damage.end() && told->second == *newest)) return;
        const bool holdsNothing = std::ranges::all_of(
            _stores, [](const auto& store) { return store.first == DamageStore || store.second.empty(); });
        if (!wasThere || holdsNothing)
            NoteUntoldDamage(*newest);
        else
            NoteDamage(ToldKey, *newest);
    }

    /// What the gone database left beside it, moved out of the way, so that a new database never reads an old log as
    /// its own; none where it left nothing, or it cannot be moved (then the new database meets it as it may).
    std::optional<std::string> SetAsideLeftovers() {
        if (!HasSideFiles(_file)) return std::nullopt;
        try {
            const std::string aside = SetAside::Move(_file, {"-wal", "-shm", "-journal"});
            Log::Warning(fmt::format("The saved data was gone; what it left beside it was set aside as {}", aside));
            return aside;
        } catch (const IoError& moving) {
            Log::Warning(fmt::format("The saved data was gone, and what it left beside it stays: {}", moving.what()));
            return std::nullopt;
        }
    }

    /// Noted at once, as the first commit of the new game: a kill before its own first commit would leave a database of
    /// nothing beside the room, as a first launch does, and the player would never hear of it. What it left beside it,
    /// set aside, is no damaged save to tell of.
    void NoteMissing(const std::optional<std::string>& leftAside) {
        Log::Error(fmt::format("The saved data is gone from {}: a new game begins", _file.string()));
        NoteDamage(MissingKey, "untold");
        StoreDatabase::Keys keys{{DamageStore, MissingKey}};
        if (leftAside) {
            NoteDamage(ToldKey, *leftAside);
            keys.emplace(DamageStore, ToldKey);
        }
        try {
            if (_database) _database->Write(_stores, keys);
        } catch (const IoError& error) {
            // It waits with the new game's first commit.
            Log::Warning(fmt::format("Could not note that the save is gone: {}", error.what()));
        }
    }

    void NoteUntoldDamage(const std::string& copy) {
        _damagedCopy = copy;
        NoteDamage(UntoldKey, copy);
    }

    void NoteDamage(const char* key, const std::string& copy) {
        _stores[DamageStore][key] = copy;
        MarkChanged(DamageStore, key);
    }

public:
    bool SaveMissing() {
        if (!_isLoaded) Load();
        return _stores[DamageStore].contains(MissingKey);
    }

    void DamageTold() {
        if (!_isLoaded) Load();
        KeyValueStore::Entries& damage = _stores[DamageStore];
        if (damage.erase(MissingKey) > 0) MarkChanged(DamageStore, MissingKey);
        const auto untold = damage.find(UntoldKey);
        if (untold == damage.end()) return;
        const std::string copy = untold->second;
        damage.erase(untold);
        MarkChanged(DamageStore, UntoldKey);
        NoteDamage(ToldKey, copy);
    }

private:
    /// Every commit carries the clock's latest moment, so that no stamp on the disk is later than the moment that a
    /// relaunch hands back to the clock, and a clock turned back while the game was closed gives back no time; and
    /// with it what tells a clock that stood far ahead and was put right from one turned far back.
    void KeepClock() {
        if (Clock::Latest() == DateTime::MinValue()) return;
        const std::optional<SavedClock::FarJump> jump = SavedClock::LastFarJump();
        const std::optional<SavedClock::Return> back = SavedClock::LastReturn();
        KeepClockEntry(LatestKey, std::to_string(Clock::Latest().Ticks()));
        KeepClockEntry(FarJumpKey,
                       jump ? fmt::format("{} {} {}", jump->From.Ticks(), jump->To.Ticks(), jump->First.Ticks()) : "");
        KeepClockEntry(ReturnKey, back ? fmt::format("{} {} {} {}", back->After.Ticks(), back->Until.Ticks(),
                                                     back->By.Ticks(), back->Floor.Ticks())
                                       : "");
    }

    /// Writes an entry of the clock's where it changed; an empty one is erased.
    void KeepClockEntry(const char* key, const std::string& value) {
        KeyValueStore::Entries& entries = _stores[ClockStore];
        const auto kept = entries.find(key);
        if (value.empty() ? kept == entries.end() : kept != entries.end() && kept->second == value) return;
        if (value.empty())
            entries.erase(kept);
        else
            entries[key] = value;
        MarkChanged(ClockStore, key);
    }

    void RestoreClock() {
        const auto store = _stores.find(ClockStore);
        if (store == _stores.end()) return;
        // A damaged entry is left for the next commit to write over.
        const auto latest = ReadTicks<1>(store->second, LatestKey);
        if (!latest) return;
        // An older save kept a far jump alone, its first step and its landing in one.
        auto jump = ReadTicks<3>(store->second, FarJumpKey);
        if (const auto older = ReadTicks<2>(store->second, FarJumpKey)) jump = {(*older)[0], (*older)[1], (*older)[1]};
        const auto back = ReadTicks<4>(store->second, ReturnKey);
        SavedClock::Restore(Utc((*latest)[0]),
                            jump ? std::optional(SavedClock::FarJump{Utc((*jump)[0]), Utc((*jump)[1]), Utc((*jump)[2])})
                                 : std::nullopt,
                            back ? std::optional(SavedClock::Return{Utc((*back)[0]), Utc((*back)[1]),
                                                                    TimeSpan::FromTicks((*back)[2]), Utc((*back)[3])})
                                 : std::nullopt);
    }

    /// What a full disk refused before the last quit or kill waits again, for the next commit.
    void TakeReserve() {
        for (StoreReserve::Write& write : _reserve.Open(ReserveTaken())) {
            KeyValueStore::Entries& entries = _stores[write.Store];
            if (write.Value)
                entries[write.Key] = std::move(*write.Value);
            else
                entries.erase(write.Key);
            MarkChanged(write.Store, write.Key);
        }
        _isKept = true;
    }

    /// The sequence of the reserve that the database's last commit superseded; 0 where it names none.
    uint64_t ReserveTaken() const {
        const auto store = _stores.find(ReserveStore);
        if (store == _stores.end()) return 0;
        const auto taken = store->second.find(TakenKey);
        uint64_t sequence = 0;
        if (taken != store->second.end())
            std::from_chars(taken->second.data(), taken->second.data() + taken->second.size(), sequence);
        return sequence;
    }

    /// Puts the waiting writes aside in the reserve, once for each change; never an erase, which waits in memory alone
    /// until the disk takes it, with whatever joins it. The player's own writes come first: where the room cannot
    /// take all of them, a document from outside is left to wait in memory alone, and where it cannot take even the
    /// player's, the room keeps what it set aside before.
    void Keep() {
        if (_erases || std::exchange(_isKept, true)) return;
        if (_reserve.Keep(_stores, _changed)) return;
        StoreDatabase::Keys own;
        std::ranges::copy_if(_changed, std::inserter(own, own.end()),
                             [this](const auto& write) { return !_refetchable.contains(write.second); });
        if (own.size() < _changed.size() && _reserve.Keep(_stores, own)) {
            if (!std::exchange(_isReserveShortOfDocuments, true))
                Log::Warning("The writes that the disk refuses are set aside without the documents from outside, "
                             "for which there is no room: those wait until the disk takes them, and a quit before "
                             "then drops them, to be fetched again");
            return;
        }
        if (!std::exchange(_isReserveShort, true))
            Log::Warning(_reserve.Holds() ? "The writes that the disk refuses are not set aside: there is no room for "
                                            "them, and the room keeps the older ones that it set aside before"
                                          : "The writes that the disk refuses are not set aside: there is no room "
                                            "for them");
    }

    StoreDatabase::Stores ReadUnwritable() {
        try {
            return StoreDatabase::ReadUnwritable(_file);
        } catch (const DamagedDatabaseError&) {
            throw;
        } catch (const IoError& error) {
            throw IoError("Could not read {}: {}", _file.string(), error.what());
        }
    }

    /// The writes stay waiting, and the end of a frame tries them again from time to time.
    void Refused(const std::string& why) {
        _framesUntilRetry = RetryFrames;
        if (!std::exchange(_isFailing, true)) Log::Error(why);
    }

    /// The one way to the database. Each commit carries the reserve's sequence, in the same transaction, so that a
    /// kill after it never lays the reserve's older writes over it, and one that the disk refuses leaves the reserve
    /// holding all that it held.
    void Write() {
        StoreDatabase::Keys keys = _changed;
        if (_reserve.Sequence() > 0) {
            _stores[ReserveStore][TakenKey] = std::to_string(_reserve.Sequence());
            keys.emplace(ReserveStore, TakenKey);
        }
        try {
            if (!_database) _database.emplace(_file);
            _database->Write(_stores, keys);
        } catch (const DamagedDatabaseError& error) {
            for (const auto& [store, entries] : _stores)
                for (const auto& [key, value] : entries) MarkChanged(store, key);
            Replace(error);
            RemakeFolderIfGone();
            _database.emplace(_file);
            _database->Write(_stores, _changed);
        }
    }

    /// The data folder itself moved away or deleted while the game ran takes the database with it: the save is made
    /// again where it belongs, from memory, rather than waiting as if the disk were full.
    void RemakeFolderIfGone() {
        const std::filesystem::path folder = _file.parent_path();
        if (Files::Exists(folder)) return;
        Files::CreateFolder(folder);
        Log::Warning(fmt::format("The data folder {} was gone, and was made again for the save", folder.string()));
    }

    /// The next write makes a new database in its place.
    std::string Replace(const DamagedDatabaseError& damage) {
        _database.reset();
        // Its log and the log's index go with it: they belong to the damaged file, and would be read into the new one.
        const std::string aside = SetAside::Move(_file, {"", "-wal", "-shm"});
        Log::Error(fmt::format("The saved data is damaged ({}) and was set aside as {}", damage.what(), aside));
        return aside;
    }

    // Asked for at once, so that a temporary data folder is the older static and outlives the last commit.
    std::filesystem::path _file = Files::DataFolder() / "stores.db";
    std::filesystem::path _reserveFile = Files::DataFolder() / ReserveName;
    StoreReserve _reserve{_reserveFile};
    std::optional<StoreDatabase> _database;
    StoreDatabase::Stores _stores;
    StoreDatabase::Keys _changed;
    std::optional<std::string> _damagedCopy;
    bool _isLoaded = false;
    bool _isFailing = false;
    /// Whether the reserve has been given the waiting writes as they stand.
    bool _isKept = true;
    bool _isReserveShort = false;
    bool _isReserveShortOfDocuments = false;
    /// Keys whose values, in any store, are documents from outside that can be fetched again.
    std::set<std::string, std::less<>> _refetchable;
    /// Whether the waiting writes hold an erase, which is all or nothing and so is never set aside.
    bool _erases = false;
    int _framesUntilRetry = 0;
    int _steps = 0;
    bool _inFrame = false;
    bool _commitDue = false;

    std::vector<std::function<void()>> _whenSaved;

    bool IsBetweenSteps() const { return _steps == 0 && !_inFrame; }

    bool TellSaved() {
        for (const auto& then : std::exchange(_whenSaved, {})) RunLoggingErrors(then);
        return true;
    }
};

/// The storage, locked for as long as this lives.
struct LockedStorage {
    Storage& State = Static<Storage>();
    std::scoped_lock<std::recursive_mutex> Lock{State.Mutex};

    Storage* operator->() const { return &State; }
};

// The frame is one step of the game: from its first input to after its destruction hooks, which may still write.
const FrameStep BeginFrameStep(Phase::Input, [] { LockedStorage()->BeginFrame(); }, std::numeric_limits<int>::min());
const FrameStep CommitStep(Phase::Destruction, [] { LockedStorage()->EndFrame(); }, 1000);

} // namespace

bool KeyValueStore::Has(std::string_view key) const {
    return LockedStorage()->EntriesOf(_name).contains(key);
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) const {
    const LockedStorage storage;
    const Entries& entries = storage->EntriesOf(_name);
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::nullopt : std::optional(entry->second);
}

KeyValueStore::Entries KeyValueStore::All() const {
    return LockedStorage()->EntriesOf(_name);
}

void KeyValueStore::Set(std::string_view key, std::string_view value) {
    const LockedStorage storage;
    Entries& entries = storage->EntriesOf(_name);
    if (const auto entry = entries.find(key); entry != entries.end() && entry->second == value) return;
    entries[std::string(key)] = value;
    storage->MarkChanged(_name, key);
}

bool KeyValueStore::Remove(std::string_view key) {
    const LockedStorage storage;
    if (storage->EntriesOf(_name).erase(std::string(key)) == 0) return false;
    storage->MarkChanged(_name, key);
    return true;
}

void KeyValueStore::Clear() {
    const LockedStorage storage;
    for (const auto& [key, value] : std::exchange(storage->EntriesOf(_name), {})) storage->MarkChanged(_name, key);
}

void KeyValueStore::MarkRefetchable(std::string_view key) {
    LockedStorage()->MarkRefetchable(key);
}

bool KeyValueStore::Save() {
    return LockedStorage()->Save();
}

void KeyValueStore::WhenSaved(std::function<void()> then) {
    LockedStorage()->WhenSaved(std::move(then));
}

bool KeyValueStore::SaveBeforeExit() {
    return LockedStorage()->Commit();
}

KeyValueStore::Step::Step() {
    LockedStorage()->BeginStep();
}

KeyValueStore::Step::~Step() {
    LockedStorage()->EndStep();
}

bool KeyValueStore::EraseAllBut(std::string_view kept) {
    return LockedStorage()->EraseAllBut(kept);
}

std::optional<std::string> KeyValueStore::WhyUnwritable(const std::filesystem::path& file) {
    // None is made here: the stores tell a database that is not there from an empty one.
    // An emptied one is the stores' to set aside, and opening it here would make it a sound database of nothing.
    if (Disk::IsFull() || !Files::Exists(file) || WasEmptied(file, file.parent_path() / ReserveName))
        return std::nullopt;
    try {
        const StoreDatabase database(file);
    } catch (const DamagedDatabaseError&) {
    } catch (const NoSpaceError&) {
    } catch (const IoError& error) {
        return error.what();
    }
    return std::nullopt;
}

void KeyValueStore::Abandon() {
    LockedStorage()->Abandon();
}

std::optional<std::string> KeyValueStore::DamagedCopy() {
    return LockedStorage()->DamagedCopy();
}

std::optional<std::string> KeyValueStore::DamagedReserve() {
    return LockedStorage()->DamagedReserve();
}

bool KeyValueStore::SaveMissing() {
    return LockedStorage()->SaveMissing();
}

void KeyValueStore::DamageTold() {
    LockedStorage()->DamageTold();
}

bool KeyValueStore::CannotSave() {
    return LockedStorage()->CannotSave();
}

} // namespace Korvalen::Engine
