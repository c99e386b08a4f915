#include "playtest/ShotChecks.h"

#include "playtest/Extensions.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace Korvalen::Playtest {
namespace {

/// Every key that a screenshot reads, and whether a finding fails it.
constexpr std::pair<std::string_view, bool> ShotCheckKeys[] = {
    {"texts.unfit", true}, {"panels.cut", true}, {"lists.cut", false}};

} // namespace

ShotFindings LookAtShot() {
    ShotFindings found;
    for (const auto& [key, failing] : ShotCheckKeys) {
        const std::string reading = Value::Of(key);
        if (reading == "none") continue;
        std::string& into = failing ? found.Failing : found.Noted;
        into += fmt::format("{}{}={}", into.empty() ? "" : " | ", key, reading);
    }
    return found;
}

} // namespace Korvalen::Playtest
