/*
 * Formats versions as four dotted numbers and parses them from two to four, filling the rest with
 * zeros.
 */
#include "foundation/util/VersionUtils.h"

#include "engine/core/Error.h"
#include "foundation/util/StringUtils.h"

namespace Korvalen::Enterprise {

std::string Version::ToString() const {
    return fmt::format("{}.{}.{}.{}", Major, Minor, Build, Revision);
}

Version VersionUtils::ParseMissingToZero(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : StringUtils::Split(version, ".")) numbers.push_back(Engine::ParseInt(part));
    // The count is tested before the minimum is taken, so "7" is refused for having one part.
    if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
        throw Engine::FormatError("'{}' is not a version", version);
    }
    // The added elements are zero: "2.5" becomes 2.5.0.0.
    numbers.resize(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace Korvalen::Enterprise
