#include "desktop/DataFolder.h"

#include "engine/canvas/text/TextLayout.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/SetAside.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace Korvalen::Desktop {
namespace {

namespace fs = std::filesystem;

constexpr const char* LockName = "brisklane.lock";
/// The database, which must be a file that this user may read and write. The room that the stores set aside beside it
/// is not checked here: it holds nothing that the save needs once it is read, and one that is no such file is set
/// aside and made again as the stores are opened.
constexpr const char* DatabaseName = "stores.db";

/// A file that the database keeps beside itself, under its own name and a suffix.
struct SideFile {
    const char* Name;
    /// Whether it may hold commits that the database does not: then it is never moved without the player.
    bool MayHoldCommits;
};

/// Every file that the database may open beside itself: its log, which may hold its latest commits; the journal of a
/// commit made the older way, which is needed to undo one that a kill cut short; and the log's index, which holds
/// nothing that the log does not, and which the database makes again from the log.
constexpr SideFile SideFiles[] = {
    {"stores.db-wal", true},
    {"stores.db-journal", true},
    {"stores.db-shm", false},
};

using Way = DataFolderRefused::Way;

/// The refusal's words, the folder set APART from the words around it.
std::string Refusal(std::string_view folder, std::string_view why, std::string_view apart) {
    return fmt::format("The data folder{0}{1}{0}cannot be used: {2}.", apart, folder, why);
}

/// The folder as the notice's lines show it. Its lines break it only at its slashes, so a name longer than a line
/// would shrink every letter of the reason to fit: such a name may also break after a "_" or a ".", and in a run
/// that has neither, between its clusters every few of them, never inside one. What it breaks at draws nothing.
std::string Breakable(std::string_view folder) {
    constexpr size_t LongestWhole = 24;
    constexpr size_t Run = 12;
    constexpr std::string_view Chance = "\u200B";
    const std::vector<size_t> starts = Engine::ClusterStarts(folder);
    std::string shown;
    size_t name = 0;
    for (size_t at = 0; at + 1 < starts.size(); at = name) {
        // One name of the path, up to its slash.
        name = at;
        while (name + 1 < starts.size() && folder.substr(starts[name], starts[name + 1] - starts[name]) != "/") ++name;
        const bool isLong = name - at > LongestWhole;
        size_t run = 0;
        for (size_t each = at; each < name; ++each) {
            const std::string_view cluster = folder.substr(starts[each], starts[each + 1] - starts[each]);
            shown += cluster;
            const bool breaks = cluster == "_" || cluster == "." || ++run == Run;
            if (isLong && breaks && each + 1 < name) {
                shown += Chance;
                run = 0;
            } else if (cluster == "-" || cluster == " ") {
                run = 0;
            }
        }
        if (name + 1 < starts.size()) {
            shown += '/';
            ++name;
        }
    }
    return shown;
}

[[noreturn]] void Refuse(const fs::path& folder, std::string_view why, Way way) {
    throw DataFolderRefused(way, folder.string(), std::string(why));
}

/// Where a link leads, as a path that the player can find: one relative to the link's folder is made whole.
std::string LeadsTo(const fs::path& link) {
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    if (error) return "a place that cannot be read";
    return (target.is_absolute() ? target : (link.parent_path() / target).lexically_normal()).string();
}

bool IsUsableFile(const fs::path& file, const fs::file_status& status) {
    return fs::is_regular_file(status) && ::access(file.c_str(), R_OK | W_OK) == 0;
}

/// Whether what stands at `file` could hold a commit: a file, or a link to one, that is not empty.
bool MayHoldCommits(const fs::path& file) {
    std::error_code error;
    const fs::file_status target = fs::status(file, error);
    if (!fs::is_regular_file(target)) return false;
    const uintmax_t size = fs::file_size(file, error);
    return error || size > 0;
}

/// Sets aside what stands in the place of a side file of the database and holds nothing of the save, as a damaged
/// save is, so that the database makes the file again; refuses the folder where it may hold commits.
void SetAsideMisshapenSideFile(const fs::path& folder, const SideFile& side) {
    const fs::path file = folder / side.Name;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::exists(status) || IsUsableFile(file, status)) return;
    if (side.MayHoldCommits && MayHoldCommits(file)) {
        if (fs::is_symlink(status))
            Refuse(folder,
                   fmt::format("{} is a link to {}, which may hold the latest saves; put that file in its place",
                               side.Name, LeadsTo(file)),
                   Way::PutInPlace);
        Refuse(folder, fmt::format("{} cannot be read and written ({})", side.Name, std::strerror(EACCES)),
               Way::LetWrite);
    }
    try {
        const std::string aside = Engine::SetAside::MoveBesideSave(file);
        Engine::Log::Warning(
            fmt::format("{} was no file that the game may use, and was set aside as {}", side.Name, aside));
    } catch (const Engine::IoError& moving) {
        Refuse(folder, fmt::format("{} is not a file, and {}", side.Name, moving.what()), Way::MoveAside);
    }
}

/// Opens the database once, so that a file that the stores could not write for any reason but a full disk is refused
/// with that reason, and not taken for a full disk for good. A damaged database is the stores' to set aside, and a full
/// disk theirs to wait out.
void CheckDatabaseOpens(const fs::path& folder) {
    if (const auto why = Engine::KeyValueStore::WhyUnwritable(folder / DatabaseName))
        Refuse(folder, fmt::format("{} cannot be opened for writing ({})", DatabaseName, *why), Way::LetWrite);
}

/// The database opens a link's file where it lies, and keeps its log and journal beside that file: putting the file
/// alone in the link's place would leave the latest saves behind, so the way out names each of them that holds
/// something. A link that leads to no file holds nothing of the save, and the way out is to move the link away.
[[noreturn]] void RefuseLinkedDatabase(const fs::path& folder, const fs::path& link) {
    std::error_code error;
    const fs::file_status target = fs::status(link, error);
    if (!fs::is_regular_file(target))
        Refuse(folder,
               fmt::format("{} is a link to {}, which {}; move the link out of the folder", DatabaseName, LeadsTo(link),
                           fs::exists(target) ? "is no file" : "does not exist"),
               Way::MoveAside);
    // The file at the end of a chain of links, beside which the database keeps its log; it is a file, so the chain
    // ends.
    fs::path leadsTo = link;
    while (fs::is_symlink(fs::symlink_status(leadsTo, error))) leadsTo = LeadsTo(leadsTo);
    std::string besides;
    for (const SideFile& side : SideFiles) {
        const fs::path beside = leadsTo.string() + (side.Name + std::string_view(DatabaseName).size());
        if (side.MayHoldCommits && MayHoldCommits(beside))
            besides += fmt::format(", and {} in the place of {}", beside.string(), side.Name);
    }
    Refuse(folder,
           fmt::format("{} is a link to {}, which may hold the save; put that file in its place{}", DatabaseName,
                       leadsTo.string(), besides),
           Way::PutInPlace);
}

void CheckSaveFiles(const fs::path& folder) {
    const fs::path file = folder / DatabaseName;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (fs::exists(status)) {
        // A link may lead to the save itself, which removing the link, or the folder's being played afresh, would
        // leave behind for a new game.
        if (fs::is_symlink(status)) RefuseLinkedDatabase(folder, file);
        if (!fs::is_regular_file(status)) Refuse(folder, fmt::format("{} is not a file", DatabaseName), Way::MoveAside);
        if (::access(file.c_str(), R_OK | W_OK) != 0)
            Refuse(folder, fmt::format("{} cannot be read and written ({})", DatabaseName, std::strerror(errno)),
                   Way::LetWrite);
    }
    for (const SideFile& side : SideFiles) SetAsideMisshapenSideFile(folder, side);
    CheckDatabaseOpens(folder);
}

/// Locks what `descriptor` opened, or closes it and refuses the folder.
void LockOrRefuse(const fs::path& folder, int descriptor) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(descriptor);
        if (cause == EWOULDBLOCK)
            Refuse(folder, "another launch of the game is playing from it; close that one first", Way::CloseOther);
        Refuse(folder, fmt::format("it cannot be locked ({})", std::strerror(cause)), Way::LetWrite);
    }
}

/// The lock file holds nothing: where something else stands in its place (a folder, a pipe, a link), that is set aside
/// as a damaged save is, and the file is made again.
void SetAsideMisshapenLock(const fs::path& folder) {
    const fs::path file = folder / LockName;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) return;
    try {
        const std::string aside = Engine::SetAside::Move(file);
        Engine::Log::Warning(fmt::format("The lock file was no file, and was set aside as {}", aside));
    } catch (const Engine::IoError& moving) {
        Refuse(folder, fmt::format("{} is not a file, and {}", LockName, moving.what()), Way::MoveAside);
    }
}

/// Opens the lock file, making it where there is none. It holds nothing, so one that this user may only read locks as
/// well, and one that it may not even read is set aside and made again: the folder's own lock keeps every other launch
/// out meanwhile. Below 0 where nothing can be made there.
int OpenLockFile(const fs::path& folder) {
    const fs::path lock = folder / LockName;
    const int file = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file >= 0 || errno != EACCES) return file;
    if (const int readable = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC); readable >= 0) return readable;
    try {
        const std::string aside = Engine::SetAside::Move(lock);
        Engine::Log::Warning(fmt::format("The lock file could not be read, and was set aside as {}", aside));
    } catch (const Engine::IoError&) {
        errno = EACCES;
        return -1;
    }
    return ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

/// Locks the folder itself, which keeps its lock whatever becomes of the names in it, and the lock file in it, which
/// the game's earlier versions look at; the descriptors stay open, so that the locks hold until the process ends.
std::pair<int, int> Lock(const fs::path& folder) {
    const int itself = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (itself < 0) Refuse(folder, fmt::format("it cannot be opened ({})", std::strerror(errno)), Way::LetWrite);
    LockOrRefuse(folder, itself);
    try {
        SetAsideMisshapenLock(folder);
    } catch (...) {
        ::close(itself);
        throw;
    }
    const int file = OpenLockFile(folder);
    if (file < 0) {
        ::close(itself);
        Refuse(folder, fmt::format("nothing can be written there ({})", std::strerror(errno)), Way::LetWrite);
    }
    try {
        LockOrRefuse(folder, file);
    } catch (...) {
        ::close(itself);
        throw;
    }
    return {itself, file};
}

} // namespace

DataFolderRefused::DataFolderRefused(Way way, std::string folder, std::string why)
    : IoError(Refusal(folder, why, " ")), WayOut(way), Folder(std::move(folder)), Why(std::move(why)) {}

std::string DataFolderRefused::OnLines() const {
    return Refusal(Breakable(Folder), Why, "\n");
}

void ClaimDataFolder() {
    // Not reset between tests: the locks belong to the process, like the descriptors that hold them.
    static std::map<fs::path, std::pair<int, int>> claimed;
    const fs::path folder = Engine::Files::DataFolder();
    if (claimed.contains(folder)) return;

    std::error_code error;
    if (!fs::is_directory(folder, error)) Refuse(folder, "it is not a folder", Way::MoveAside);
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        Refuse(folder, fmt::format("it cannot be read and written ({})", std::strerror(errno)), Way::LetWrite);
    const auto [itself, file] = Lock(folder);
    try {
        // Only once it is ours: what is set aside must not be moved under another launch that plays from it.
        CheckSaveFiles(folder);
    } catch (...) {
        ::close(itself);
        ::close(file);
        throw;
    }
    claimed.emplace(folder, std::pair(itself, file));
    // A kill while a file was written leaves its draft, which would hold the room of a nearly full disk for good.
    Engine::Files::RemoveStaleDrafts(folder);
}

} // namespace Korvalen::Desktop
