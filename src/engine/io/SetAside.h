#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Engine {

/// Moves a damaged file, or whatever stands in a file's place, out of the way beside it, as `NAME.damaged-STAMP`: the
/// game's clock in Unix milliseconds, and `-2`, `-3`... after it where that name is taken, so that no copy ever takes
/// another's place, even for two launches at the same moment. The files of one thing (a database and its side files)
/// go under one name, each with its own suffix; one that does not exist is passed over. Only the newest
/// `KeptCopies` of a name are kept; older ones are removed, so that a damage found at every launch cannot fill the
/// disk. Renames and removals take no room, so this works on a full disk too.
struct SetAside {
    static constexpr size_t KeptCopies = 3;

    /// Where `file` was set aside, with `suffixes` appended to both names for each of its files. Throws IoError where
    /// it cannot be moved.
    static std::string Move(const std::filesystem::path& file, std::initializer_list<std::string_view> suffixes = {""});
    /// Where the newest copy of `file` that `Move` set aside lies, as `Move` gave it; none where there is none.
    static std::optional<std::string> Newest(const std::filesystem::path& file);
    /// `Move`, for a file that holds nothing of the save and is written afresh (a log, a copy), where what stands in
    /// its place is no file of its own: a folder, a pipe, a device or a link. None where it is a file, or there is
    /// none.
    static std::optional<std::string> MoveUnlessFile(const std::filesystem::path& file);
    /// `Move`, for what stood beside the save in the place of a file that holds nothing of it (the room for a full
    /// disk, the database's index), and is made again: the player is told so, and that nothing was lost.
    static std::string MoveBesideSave(const std::filesystem::path& file);
    /// Where this process set aside what `MoveBesideSave` moved, in order; usable from any thread.
    static std::vector<std::string> BesideSave();
};

} // namespace Korvalen::Engine
