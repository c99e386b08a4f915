#include "engine/io/Files.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/io/Disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <set>

namespace Korvalen::Engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path,
                       std::error_code error = {errno, std::generic_category()}) {
    throw IoError("Could not {} {}: {}", action, path.string(), error.message());
}

std::error_code NoSpace() {
    return {ENOSPC, std::generic_category()};
}

struct Folders {
    ~Folders() {
        std::error_code ignored;
        if (!Temporary.empty()) fs::remove_all(Temporary, ignored);
    }

    std::mutex Mutex;
    fs::path Data;
    fs::path Temporary;
};

fs::path MakeTemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "brisklane-XXXXXX").string();
    if (!mkdtemp(name.data())) Fail("create", name);
    return name;
}

class OpenFile {
public:
    /// `inPlace` is for writes that take no new room, which a full disk allows.
    OpenFile(const fs::path& path, int flags, bool inPlace = false) : _path(path) {
        if ((flags & O_ACCMODE) != O_RDONLY && Disk::IsFull() && !inPlace) Fail("write", path, NoSpace());
        _descriptor = open(path.c_str(), flags | O_CLOEXEC, 0644);
        if (_descriptor < 0) Fail("open", path);
    }
    ~OpenFile() { close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Reads one byte past `maxBytes` at most, to tell a file of that size from a larger one.
    /// Throws unless it is a file of its own, or a link to one: a folder, a pipe or a device in a file's place is no
    /// file that the game wrote or was handed.
    void CheckIsFile(std::string_view action) const {
        struct stat status{};
        if (fstat(_descriptor, &status) != 0) Fail(action, _path);
        if (!S_ISREG(status.st_mode)) throw NoFileError("Could not {} {}: it is no file", action, _path.string());
    }

    std::string ReadAll(size_t maxBytes) {
        std::string text;
        char buffer[1 << 14];
        while (const ssize_t count = read(_descriptor, buffer, std::min(sizeof buffer, Room(text, maxBytes)))) {
            if (count > 0)
                text.append(buffer, count);
            else if (errno != EINTR)
                Fail("read", _path);
            if (text.size() > maxBytes)
                throw TooLargeError("Could not read {}: it holds more than the {} bytes that its reader takes",
                                    _path.string(), maxBytes);
        }
        return text;
    }

    void Write(std::string_view text) {
        while (!text.empty()) {
            const ssize_t count = write(_descriptor, text.data(), text.size());
            if (count >= 0)
                text.remove_prefix(count);
            else if (errno != EINTR)
                Fail("write", _path);
        }
    }

    void WriteAt(size_t offset, std::string_view text) {
        struct stat status{};
        if (fstat(_descriptor, &status) != 0) Fail("write", _path);
        if (offset + text.size() > static_cast<size_t>(status.st_size))
            throw IoError("Could not write {} in place: it holds {} bytes, not {}", _path.string(), status.st_size,
                          offset + text.size());
        while (!text.empty()) {
            const ssize_t count = pwrite(_descriptor, text.data(), text.size(), static_cast<off_t>(offset));
            if (count >= 0) {
                text.remove_prefix(count);
                offset += count;
            } else if (errno != EINTR) {
                Fail("write", _path);
            }
        }
    }

    void Sync() {
        if (fdatasync(_descriptor) != 0) Fail("write", _path);
    }

    /// Takes the file's lock, which says that a live process is writing it; the system lets go of it when the file
    /// is closed or the process ends, however it ends.
    void Hold() {
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) Fail("lock", _path);
    }

private:
    static size_t Room(const std::string& text, size_t maxBytes) {
        return maxBytes == Files::AnySize ? maxBytes : maxBytes + 1 - text.size();
    }

    fs::path _path;
    int _descriptor = -1;
};

/// Beside the file, since a rename is only atomic within one file system.
fs::path DraftPath(const fs::path& file) {
    static std::atomic<unsigned> serial;
    return fmt::format("{}.{}-{}.tmp", file.string(), getpid(), ++serial);
}

/// Whether a name is one that `DraftPath` makes: `NAME.NUMBER-NUMBER.tmp`.
bool IsDraftName(std::string_view name) {
    constexpr std::string_view suffix = ".tmp";
    if (!name.ends_with(suffix)) return false;
    name.remove_suffix(suffix.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view writer = name.substr(dot + 1);
    const size_t dash = writer.find('-');
    if (dash == std::string_view::npos) return false;
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
    };
    return isNumber(writer.substr(0, dash)) && isNumber(writer.substr(dash + 1));
}

/// The drafts that this process has made and not yet put in place or removed: between its making and its lock, a
/// draft is held by this list alone.
struct OpenDrafts {
    std::mutex Mutex;
    std::set<fs::path> Paths;
};

class DraftInProgress {
public:
    explicit DraftInProgress(fs::path path) : _path(std::move(path)) {
        auto& drafts = Static<OpenDrafts>();
        const std::scoped_lock lock(drafts.Mutex);
        drafts.Paths.insert(_path);
    }
    ~DraftInProgress() {
        auto& drafts = Static<OpenDrafts>();
        const std::scoped_lock lock(drafts.Mutex);
        drafts.Paths.erase(_path);
    }
    DraftInProgress(const DraftInProgress&) = delete;
    DraftInProgress& operator=(const DraftInProgress&) = delete;

    static bool Holds(const fs::path& path) {
        auto& drafts = Static<OpenDrafts>();
        const std::scoped_lock lock(drafts.Mutex);
        return drafts.Paths.contains(path);
    }

private:
    fs::path _path;
};

/// Removes a draft that no live writer holds. A process number tells nothing here: in a sandbox every launch may be
/// the same number, and an ended writer's number may be another's by now. The writer's lock does: it lasts exactly as
/// long as the writer has the draft open.
bool RemoveIfUnheld(const fs::path& draft) {
    if (DraftInProgress::Holds(draft)) return false;
    const int descriptor = open(draft.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    struct stat status{};
    const bool isUnheld =
        fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    // Removed while this lock is held, so that no writer can take it up in between.
    const bool isRemoved = isUnheld && unlink(draft.c_str()) == 0;
    close(descriptor);
    return isRemoved;
}

} // namespace

fs::path Files::DataFolder() {
    auto& folders = Static<Folders>();
    const std::scoped_lock lock(folders.Mutex);
    if (folders.Data.empty()) folders.Data = folders.Temporary = MakeTemporaryFolder();
    return folders.Data;
}

void Files::SetDataFolder(const Path& folder) {
    CreateFolder(folder);
    auto& folders = Static<Folders>();
    const std::scoped_lock lock(folders.Mutex);
    folders.Data = fs::absolute(folder);
}

fs::path Files::CacheFolder() {
    const Path folder = DataFolder() / "cache";
    // Where the disk has no room for it, what is read from it is missing and what is written there fails.
    if (std::error_code ignored; !Disk::IsFull()) fs::create_directories(folder, ignored);
    return folder;
}

fs::path Files::Inside(const Path& folder, std::string_view name) {
    const Path relative = Path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || relative == "." || *relative.begin() == ".." ||
        name.find('\0') != std::string_view::npos)
        throw ArgumentError("\"{}\" does not name a file inside its folder.", name);
    return folder / relative;
}

bool Files::Exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Files::ReadText(const Path& file, size_t maxBytes) {
    if (!Exists(file)) return std::nullopt;
    // Opened without waiting, since a pipe in a file's place would hold the reader until something wrote to it.
    OpenFile input(file, O_RDONLY | O_NONBLOCK);
    input.CheckIsFile("read");
    return input.ReadAll(maxBytes);
}

std::optional<Bytes> Files::ReadBytes(const Path& file, size_t maxBytes) {
    const auto text = ReadText(file, maxBytes);
    return text ? std::optional(ToBytes(*text)) : std::nullopt;
}

void Files::WriteText(const Path& file, std::string_view text) {
    if (file.has_parent_path()) CreateFolder(file.parent_path());
    const Path draft = DraftPath(file);
    const DraftInProgress inProgress(draft);
    try {
        OpenFile output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.Hold();
        output.Write(text);
        output.Sync();
        if (std::rename(draft.c_str(), file.c_str()) != 0) Fail("replace", file);
    } catch (const IoError&) {
        unlink(draft.c_str());
        throw;
    }
}

void Files::RemoveStaleDrafts(const Path& folder) {
    std::error_code error;
    int count = 0;
    uintmax_t bytes = 0;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code gone;
        if (!entry->is_regular_file(gone) || entry->is_symlink(gone)) continue;
        if (!IsDraftName(entry->path().filename().string())) continue;
        const uintmax_t size = entry->file_size(gone);
        if (RemoveIfUnheld(entry->path())) {
            ++count;
            bytes += gone ? 0 : size;
        }
    }
    if (count > 0)
        Log::Info(
            fmt::format("Removed {} drafts of {} bytes that ended writes left in {}", count, bytes, folder.string()));
}

void Files::AppendText(const Path& file, std::string_view text) {
    if (file.has_parent_path()) CreateFolder(file.parent_path());
    // Neither through a link, which would add to a file that is not this one, nor waiting for a reader of a pipe.
    OpenFile output(file, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    output.CheckIsFile("write");
    output.Write(text);
}

void Files::WriteInPlace(const Path& file, size_t offset, std::span<const uint8_t> bytes) {
    // Never through a link: what it overwrites must be the file that was named.
    OpenFile output(file, O_WRONLY | O_NOFOLLOW, true);
    output.WriteAt(offset, AsText(bytes));
    output.Sync();
}

void Files::CreateFolder(const Path& folder) {
    std::error_code error;
    if (Disk::IsFull() && !fs::is_directory(folder, error)) Fail("create", folder, NoSpace());
    fs::create_directories(folder, error);
    if (error) Fail("create", folder, error);
}

bool Files::Delete(const Path& path) {
    std::error_code error;
    const auto count = fs::remove_all(path, error);
    if (error) Fail("delete", path, error);
    return count > 0;
}

std::vector<fs::path> Files::List(const Path& folder) {
    std::vector<Path> files;
    if (!Exists(folder)) return files;

    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (std::error_code gone; entry.is_regular_file(gone)) files.push_back(entry.path());
    if (error) Fail("list", folder, error);
    std::ranges::sort(files);
    return files;
}

} // namespace Korvalen::Engine
