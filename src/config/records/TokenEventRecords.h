#pragma once

#include "engine/core/time/DateTime.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/localization/TextKey.h"

#include <cstdint>
#include <memory>

namespace Korvalen::Brisklane::Config {

/// What a custom deal gives: a "CURRENCY" or an "ADDON".
struct TokenEventRewardDataConfiguration {
    Json::Text Type;
    Json::Text Value;
    /// The currency's amount; none where the document sent none, which a currency's deal cannot do without.
    std::optional<int> Amount;

    JSON_RECORD(TokenEventRewardDataConfiguration);
};

/// A custom deal of a token event.
struct TokenEventDealConfiguration {
    Json::Text DealName;
    std::optional<int> PriceAmount;
    Json::Text PriceCurrency;
    /// The key of the game's text that the deal is titled with; none, reported, for one that names no text, which
    /// leaves the deal its reward's own title.
    std::optional<Enterprise::TextKey> Title;
    std::optional<bool> ExclamationMark;
    std::shared_ptr<TokenEventRewardDataConfiguration> Reward;

    JSON_RECORD(TokenEventDealConfiguration);
};

/// Values that replace those of a token event's data asset.
struct TokenEventOverrideConfiguration {
    Json::Text TokenId;
    /// Read as wide as the text may write it, so that the event can refuse what no chance is.
    std::optional<double> SpawnProbability;
    Json::List<TokenEventDealConfiguration> Deals;
    Json::Text DealsVariation; // "SHORT", "LONG" or "CUSTOM"

    JSON_RECORD(TokenEventOverrideConfiguration);
};

/// Tokens paid by the interactive obstacles of a reskinned world.
struct ReskinnableWorldTokenEventConfiguration {
    int NumberOfTokensPerJumpInteractiveObstacle = 0;
    int NumberOfTokensPerRunBelowInteractiveObstacle = 0;
    int NumberOfTokensPerBumpIntoInteractiveObstacle = 0;

    JSON_RECORD(ReskinnableWorldTokenEventConfiguration);
};

/// A scheduled token event. The window is in Unix milliseconds, the double-up hours are local "hh:mm".
struct TokenLiveOpsEvent {
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    Json::Text Id;
    /// The hours of double tokens, each none where it was not sent or is no time of day; the event shows and pays
    /// them only with both.
    std::optional<Engine::TimeSpan> DoubleUpStartTime;
    std::optional<Engine::TimeSpan> DoubleUpEndTime;
    std::optional<int> DurationInDays;
    bool PartnershipLogoEnabled = false;
    std::shared_ptr<TokenEventOverrideConfiguration> OverrideConfiguration;
    std::shared_ptr<Config::ReskinnableWorldTokenEventConfiguration> ReskinnableWorldTokenEventConfiguration;

    JSON_RECORD(TokenLiveOpsEvent);
};

/// Two colours as text; no feature reads it.
struct TokenEventColorPairConfiguration {
    Json::Text ForegroundColor;
    Json::Text BackgroundColor;

    JSON_RECORD(TokenEventColorPairConfiguration);
};

/// A header picture for one language; no feature reads it.
struct TokenEventLocalizedHeaderUrl {
    Json::Text Key;
    Json::Text Url;

    JSON_RECORD(TokenEventLocalizedHeaderUrl);
};

} // namespace Korvalen::Brisklane::Config
