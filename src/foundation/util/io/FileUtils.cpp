/*
 * Checks for folders and files through the error-code forms of std::filesystem, so ordinary
 * absences come back as false.
 */
#include "foundation/util/io/FileUtils.h"

namespace Korvalen::Enterprise::FileUtils {

bool DirectoryExistsFast(const std::filesystem::path& path) {
    std::error_code error;
    // Opening the listing is the test itself, so a folder that exists but may not be read counts
    // as missing.
    const std::filesystem::directory_iterator listing(path, error);
    if (!error) return true;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
        error == std::errc::permission_denied) {
        return false;
    }
    throw std::filesystem::filesystem_error("Cannot list the folder", path, error);
}

bool FileExistsFast(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace Korvalen::Enterprise::FileUtils
