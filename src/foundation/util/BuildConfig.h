#pragma once

#include "foundation/Enterprise.h"

#include <string_view>

namespace Korvalen::Enterprise {

/// The flavour of this build. Development builds run strict checks and diagnostics that release builds skip.
struct BuildConfig {
    static constexpr bool IsDevel = BRISKLANE_DEVELOPMENT;
    /// An optimised build with the strict checks on; there is no preset for it.
    static constexpr bool IsProd = false;
    static constexpr bool IsProdOrDevel = IsProd || IsDevel;
    static constexpr bool IsRelease = !IsProdOrDevel;

    static constexpr bool IsEditor() { return false; }
    static constexpr std::string_view GetBuildType() {
        return IsDevel ? "Development" : IsProd ? "Production" : "Release";
    }
};

} // namespace Korvalen::Enterprise
