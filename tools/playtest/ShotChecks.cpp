/*
 * Sorts the screen's readings into failing and merely noted findings, each joined into one string
 * by `Add`.
 */
#include "playtest/ShotChecks.h"

#include "playtest/Extensions.h"
#include "playtest/PriceValues.h"

#include <fmt/format.h>

#include <string_view>

namespace Korvalen::Playtest {
namespace {

void Add(std::string& into, std::string_view key, const std::string& reading) {
    // Only the exact word "none" counts as nothing found: an empty reading would still be added,
    // as "KEY=", and make the string non-empty.
    if (reading != "none") into += fmt::format("{}{}={}", into.empty() ? "" : " | ", key, reading);
}

} // namespace

ShotFindings LookAtShot() {
    ShotFindings found;
    Add(found.Failing, "texts.unfit", Value::Of("texts.unfit"));
    Add(found.Failing, "prices.bare", FindBarePrices());
    Add(found.Failing, "panels.cut", FindCutButtons(true));
    Add(found.Noted, "panels.cut", FindCutButtons(false));
    Add(found.Noted, "lists.cut", Value::Of("lists.cut"));
    return found;
}

} // namespace Korvalen::Playtest
