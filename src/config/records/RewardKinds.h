#pragma once

#include "foundation/json/AmountOrName.h"
#include "foundation/json/JsonRecord.h"

#include <array>
#include <string_view>

namespace Korvalen::Brisklane::Config {

/// The kinds of a ladder's or a bar's reward that pay no currency: each pays one of itself, or the character that the
/// text beside it names. Any other kind is a currency's id.
inline constexpr std::array<std::string_view, 4> KindsOfOne{"free-vault", "diamond-vault", "lucky-cards", "character"};

/// What a reward's user needs of a currency's reward: an amount of at least 1 beside it, in plain digits, since it is
/// reached or spun for what it pays. A reward of no kind is no reward, which its user refuses for itself.
inline bool PaysWhatItsKindNeeds(const Json::Text& kind, const std::optional<Json::AmountOrName>& beside) {
    if (!kind || kind->empty() || std::ranges::find(KindsOfOne, *kind) != KindsOfOne.end()) return true;
    return beside && beside->Amount && *beside->Amount >= 1;
}

} // namespace Korvalen::Brisklane::Config
