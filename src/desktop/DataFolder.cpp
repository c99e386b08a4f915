#include "desktop/DataFolder.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/time/DateTime.h"
#include "engine/io/Files.h"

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
/// The files of the save, which must be files that this user may read and write. The room that the stores set aside
/// beside them is not among them: it holds nothing that the save needs once it is read, and one that is no such file is
/// set aside and made again as the stores are opened.
constexpr const char* SaveFiles[] = {"stores.db", "stores.db-wal", "stores.db-shm"};

[[noreturn]] void Refuse(const fs::path& folder, std::string_view why) {
    throw Engine::IoError("The data folder {} cannot be used: {}.", folder.string(), why);
}

void CheckSaveFiles(const fs::path& folder) {
    for (const char* name : SaveFiles) {
        const fs::path file = folder / name;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(file, error);
        if (!fs::exists(status)) continue;
        if (!fs::is_regular_file(status)) Refuse(folder, fmt::format("{} is not a file", name));
        if (::access(file.c_str(), R_OK | W_OK) != 0)
            Refuse(folder, fmt::format("{} cannot be read and written ({})", name, std::strerror(errno)));
    }
}

/// Locks what `descriptor` opened, or closes it and refuses the folder.
void LockOrRefuse(const fs::path& folder, int descriptor) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(descriptor);
        if (cause == EWOULDBLOCK) Refuse(folder, "another launch of the game is playing from it; close that one first");
        Refuse(folder, fmt::format("it cannot be locked ({})", std::strerror(cause)));
    }
}

/// The lock file holds nothing: where something else stands in its place (a folder, a pipe, a link), that is set aside
/// as a damaged save is, and the file is made again.
void SetAsideMisshapenLock(const fs::path& folder) {
    const fs::path file = folder / LockName;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) return;
    const std::string aside = fmt::format("{}.damaged-{}", file.string(), Engine::Clock::UnixMilliseconds());
    fs::rename(file, aside, error);
    if (error) Refuse(folder, fmt::format("{} is not a file, and cannot be moved ({})", LockName, error.message()));
    Engine::Log::Warning(fmt::format("The lock file was no file, and was set aside as {}", aside));
}

/// Locks the folder itself, which keeps its lock whatever becomes of the names in it, and the lock file in it, which
/// the game's earlier versions look at; the descriptors stay open, so that the locks hold until the process ends.
std::pair<int, int> Lock(const fs::path& folder) {
    const int itself = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (itself < 0) Refuse(folder, fmt::format("it cannot be opened ({})", std::strerror(errno)));
    LockOrRefuse(folder, itself);
    try {
        SetAsideMisshapenLock(folder);
    } catch (...) {
        ::close(itself);
        throw;
    }
    const int file = ::open((folder / LockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        ::close(itself);
        Refuse(folder, fmt::format("nothing can be written there ({})", std::strerror(errno)));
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

void ClaimDataFolder() {
    // Not reset between tests: the locks belong to the process, like the descriptors that hold them.
    static std::map<fs::path, std::pair<int, int>> claimed;
    const fs::path folder = Engine::Files::DataFolder();
    if (claimed.contains(folder)) return;

    std::error_code error;
    if (!fs::is_directory(folder, error)) Refuse(folder, "it is not a folder");
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        Refuse(folder, fmt::format("it cannot be read and written ({})", std::strerror(errno)));
    CheckSaveFiles(folder);
    claimed.emplace(folder, Lock(folder));
    // A kill while a file was written leaves its draft, which would hold the room of a nearly full disk for good.
    Engine::Files::RemoveStaleDrafts(folder);
}

} // namespace Korvalen::Desktop
