#include "engine/io/SetAside.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/DateTime.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>
#include <set>

namespace Korvalen::Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* Prefix = ".damaged-";

struct MovedBesideSave {
    std::mutex Mutex;
    std::vector<std::string> Names;
};

bool IsThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// Never over a name that another launch, or the same moment, has just taken: the folder's lock keeps out other
/// writers, but a copy kept from before must not be lost even where the check and the move race.
bool MoveWithoutReplacing(const fs::path& from, const fs::path& to, std::error_code& error) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) {
        error = {errno, std::generic_category()};
        return false;
    }
    // A file system that cannot promise it: the folder's lock is all there is.
    if (IsThere(to)) return false;
    fs::rename(from, to, error);
    return !error;
}

/// A copy's name without the suffix of its file, as `Move` gave it: a stamp, and a count after it where one was taken.
struct Copy {
    int64_t Stamp = 0;
    int64_t Count = 1;
    std::string Name;

    auto operator<=>(const Copy&) const = default;
};

std::optional<Copy> ReadCopy(std::string_view name) {
    Copy copy{.Name = std::string(name)};
    if (const size_t dash = name.find('-'); dash != std::string_view::npos) {
        const auto count = TryParseLong(name.substr(dash + 1));
        if (!count || *count < 2) return std::nullopt;
        copy.Count = *count;
        name = name.substr(0, dash);
    }
    const auto stamp = TryParseLong(name);
    if (!stamp || *stamp < 0) return std::nullopt;
    copy.Stamp = *stamp;
    return copy;
}

/// The copy that a file set aside belongs to, from the rest of its name after `.damaged-`; none for a name that the
/// game did not give.
std::optional<Copy> CopyOf(std::string_view rest, std::initializer_list<std::string_view> suffixes) {
    for (const std::string_view suffix : suffixes) {
        if (!rest.ends_with(suffix)) continue;
        if (auto copy = ReadCopy(rest.substr(0, rest.size() - suffix.size()))) return copy;
    }
    return std::nullopt;
}

/// The copies of `file` that the game set aside before, oldest first.
std::set<Copy> CopiesOf(const fs::path& file, std::initializer_list<std::string_view> suffixes) {
    const std::string prefix = file.filename().string() + Prefix;
    std::set<Copy> copies;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        if (auto copy = CopyOf(std::string_view(name).substr(prefix.size()), suffixes)) copies.insert(std::move(*copy));
    }
    return copies;
}

/// Removes all but the newest copies of `file`, each with all of its files; never `made`, which a clock turned back
/// may have named as if it were older.
void KeepNewest(const fs::path& file, std::initializer_list<std::string_view> suffixes, std::string_view made) {
    const std::string prefix = file.filename().string() + Prefix;
    std::vector<Copy> older;
    for (const Copy& copy : CopiesOf(file, suffixes))
        if (copy.Name != made) older.push_back(copy);
    std::error_code error;
    for (size_t index = 0; index + SetAside::KeptCopies < older.size() + 1; ++index) {
        for (const std::string_view suffix : suffixes) {
            const fs::path old = file.parent_path() / fmt::format("{}{}{}", prefix, older[index].Name, suffix);
            // A link is removed, never what it leads to.
            fs::remove_all(old, error);
            if (error) Log::Warning(fmt::format("Could not remove the old copy {}: {}", old.string(), error.message()));
        }
    }
}

} // namespace

std::optional<std::string> SetAside::Newest(const fs::path& file) {
    const std::set<Copy> copies = CopiesOf(file, {""});
    if (copies.empty()) return std::nullopt;
    return fmt::format("{}{}{}", file.string(), Prefix, copies.rbegin()->Name);
}

std::optional<std::string> SetAside::MoveUnlessFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) return std::nullopt;
    return Move(file);
}

std::string SetAside::Move(const fs::path& file, std::initializer_list<std::string_view> suffixes) {
    const int64_t stamp = Clock::UnixMilliseconds();
    // After the last copy of this moment, even where older ones of it have gone: a name that comes again would be
    // taken for the oldest.
    int64_t count = 1;
    for (const Copy& copy : CopiesOf(file, suffixes))
        if (copy.Stamp == stamp) count = std::max(count, copy.Count + 1);
    for (;; ++count) {
        const std::string name = count == 1 ? std::to_string(stamp) : fmt::format("{}-{}", stamp, count);
        const std::string aside = fmt::format("{}{}{}", file.string(), Prefix, name);
        if (std::any_of(suffixes.begin(), suffixes.end(),
                        [&](std::string_view suffix) { return IsThere(aside + std::string(suffix)); }))
            continue;
        bool taken = false;
        for (const std::string_view suffix : suffixes) {
            const std::string from = file.string() + std::string(suffix);
            if (!IsThere(from)) continue;
            std::error_code error;
            if (MoveWithoutReplacing(from, aside + std::string(suffix), error)) continue;
            if (error) throw IoError("Could not move {} aside: {}", from, error.message());
            taken = true;
            break;
        }
        if (taken) continue;
        KeepNewest(file, suffixes, name);
        return aside;
    }
}

} // namespace Korvalen::Engine

namespace Korvalen::Engine {

std::string SetAside::MoveBesideSave(const fs::path& file) {
    std::string aside = Move(file);
    auto& moved = Static<MovedBesideSave>();
    const std::scoped_lock lock(moved.Mutex);
    moved.Names.push_back(aside);
    return aside;
}

std::vector<std::string> SetAside::BesideSave() {
    auto& moved = Static<MovedBesideSave>();
    const std::scoped_lock lock(moved.Mutex);
    return moved.Names;
}

} // namespace Korvalen::Engine
