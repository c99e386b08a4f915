#pragma once

#include "foundation/Enterprise.h"

#include <compare>
#include <string>
#include <string_view>

namespace Korvalen::Enterprise {

struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    int Revision = 0;

    auto operator<=>(const Version&) const = default;
    std::string ToString() const;
};

namespace VersionUtils {
/// Reads "major.minor[.build[.revision]]"; throws `FormatError` for anything else.
Version ParseMissingToZero(std::string_view version);
} // namespace VersionUtils

} // namespace Korvalen::Enterprise
