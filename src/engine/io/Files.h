#pragma once

#include "engine/core/Error.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalen::Engine {

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A file holds more than its reader takes; no more than that was read.
struct TooLargeError : IoError {
    using IoError::IoError;
};

/// Something other than a file stands in a file's place: a folder, a pipe, a device, or for a writer a link.
struct NoFileError : IoError {
    using IoError::IoError;
};

/// Whole files, and the folders the game may write to. Usable from any thread. What cannot be done throws IoError.
struct Files {
    using Path = std::filesystem::path;

    /// For the game's own files, which no one else writes: every other file is read within a bound of its own.
    static constexpr size_t AnySize = SIZE_MAX;

    /// Where saves and downloads live. Until one is set it is a fresh temporary folder that is removed afterwards, so a
    /// test can never touch a player's save.
    static Path DataFolder();
    /// Creates the folder. Call it before anything is read or written.
    static void SetDataFolder(const Path& folder);
    /// Inside the data folder, for what can be fetched again.
    static Path CacheFolder();

    /// `folder / name`, for a name from outside: throws ArgumentError when it would lead out of the folder.
    static Path Inside(const Path& folder, std::string_view name);

    static bool Exists(const Path& path);
    /// None when the file does not exist. One that holds more than `maxBytes` throws TooLargeError once that many
    /// have come, and is read no further, however large it is; a folder, pipe or device in its place throws IoError
    /// at once.
    static std::optional<std::string> ReadText(const Path& file, size_t maxBytes);
    static std::optional<Bytes> ReadBytes(const Path& file, size_t maxBytes);

    /// Creates missing folders and replaces the file in one step: a kill leaves the old content or the new, never a
    /// mix. The new content is first written to a draft beside the file, which a kill may leave behind.
    static void WriteText(const Path& file, std::string_view text);
    /// Removes the drafts that `WriteText` left in `folder` and the folders below it, as a kill while it wrote leaves
    /// one: every draft that no write under way holds, in this process or another, whatever process number its name
    /// carries, and nothing else. For a launch, before the disk's room is counted on.
    static void RemoveStaleDrafts(const Path& folder);
    static void WriteBytes(const Path& file, std::span<const uint8_t> bytes) { WriteText(file, AsText(bytes)); }
    /// Adds to the end of a file, making it where there is none. Throws NoFileError, and writes nothing, where a
    /// folder, a pipe, a device or a link stands in its place.
    static void AppendText(const Path& file, std::string_view text);
    /// Writes `bytes` over those at `offset` of a file that already holds them, and waits for the disk to have them.
    /// It takes no new room, so it works on a full disk too. Throws IoError for bytes past the file's end, and for a
    /// name that is a symbolic link.
    static void WriteInPlace(const Path& file, size_t offset, std::span<const uint8_t> bytes);

    static void CreateFolder(const Path& folder);
    /// Removes a file, or a folder with all it holds. False when there was none.
    static bool Delete(const Path& path);
    /// The files directly inside a folder, sorted; none when the folder does not exist.
    static std::vector<Path> List(const Path& folder);
};

} // namespace Korvalen::Engine
