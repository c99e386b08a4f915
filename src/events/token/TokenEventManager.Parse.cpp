/*
 * Fills a TokenEventConfig from the event's own data and its live-ops entry, whose values win
 * where both speak. SetDealDefaults has to run first, since the short and long deals take their
 * prices from its two maps. The base, progression and reskinnable-world steps then each write
 * their part, and TrySetConfigCreatives comes after them, because it gives icons to deals and
 * rungs that must already be there. Bad deals are dropped one by one, while a bad rung or a
 * missing time refuses the event. Some results land on the manager itself, such as _duration and
 * _lastUniqueRungIndex.
 */
#include "events/token/TokenEventManager.h"

#include "config/GameBackendConfiguration.h"
#include "data/common/CachedSprite.h"
#include "data/common/DefaultGridConfig.h"
#include "data/events/EventWindow.h"
#include "data/events/MetEvent.h"
#include "data/events/TokenEventDealDefaults.h"
#include "engine/core/Cast.h"
#include "engine/core/text/Unicode.h"
#include "foundation/cache/CachedMesh.h"
#include "foundation/localization/L10n.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/BrskBackendHelper.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Korvalen::Brisklane {

namespace {

using Deals = std::vector<std::shared_ptr<TokenDeal>>;

constexpr const char* LuckyCardsValue = "lucky-cards";
constexpr const char* LootHatersDealName = "LootHatersReward";

// An invalid reference becomes a null picture, so a creative that the data leaves out is stored as
// null and not as a sprite with no path.
std::shared_ptr<CachedSprite> SpriteOf(const AssetReference& reference) {
    return reference.IsValid() ? std::make_shared<CachedSprite>(reference.ResourcePath) : nullptr;
}

std::shared_ptr<Enterprise::CachedMesh> MeshOf(const AssetReference& reference) {
    return reference.IsValid() ? std::make_shared<Enterprise::CachedMesh>(reference.ResourcePath) : nullptr;
}

std::string Upper(std::string text) {
    // The bytes are taken as unsigned, since toupper is undefined for negative values, which a
    // plain char may give for bytes outside ASCII. It changes single bytes, enough for the
    // variation names it is used on.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Reads "#" followed by 3, 4, 6 or 8 digits, or one of the names below in any case. Other text
// gives no colour: "ff0000" without its "#" is looked up as a name and not found.
std::optional<Color> ParseHtmlColor(const std::string& text) {
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 12> named{{{"black", 0x000000},
                                                                                  {"white", 0xffffff},
                                                                                  {"red", 0xff0000},
                                                                                  {"green", 0x008000},
                                                                                  {"lime", 0x00ff00},
                                                                                  {"blue", 0x0000ff},
                                                                                  {"yellow", 0xffff00},
                                                                                  {"cyan", 0x00ffff},
                                                                                  {"magenta", 0xff00ff},
                                                                                  {"orange", 0xffa500},
                                                                                  {"gray", 0x808080},
                                                                                  {"grey", 0x808080}}};
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        // "#f80c" leaves "f80c", which is doubled to "ff8800cc" before it is parsed. A length such
        // as the 5 of "#12345" is turned down here, without asking Color::Parse.
        const std::string digits = text.substr(1);
        if (digits.size() == 4) // "#rgba" is "#rrggbbaa"
            return Color::Parse(
                std::string{digits[0], digits[0], digits[1], digits[1], digits[2], digits[2], digits[3], digits[3]});
        return digits.size() == 3 || digits.size() == 6 || digits.size() == 8 ? Color::Parse(digits) : std::nullopt;
    }
    const std::string lower = [&] {
        std::string made = text;
        std::ranges::transform(made, made.begin(), [](unsigned char c) { return std::tolower(c); });
        return made;
    }();
    // This name stands apart from the table, whose values are red, green and blue with no alpha
    // and so cannot express it.
    if (lower == "clear") return Color::Clear;
    for (const auto& [name, rgb] : named) {
        if (name == lower) return Color::FromRgb(rgb);
    }
    return std::nullopt;
}

std::optional<ColorPairData> ParseColorPairData(const ColorPair& pair) {
    ColorPairData parsed{ParseHtmlColor(pair.ForegroundColor), ParseHtmlColor(pair.BackgroundColor)};
    // One readable colour is enough to keep the pair, with the other left empty; only when both
    // fail does the whole pair count as not set.
    if (!parsed.Foreground && !parsed.Background) return std::nullopt;
    return parsed;
}

} // namespace

void TokenEventManager::SetDealDefaults() {
    // Both maps are emptied first, so a second call rebuilds them without rows that have gone.
    // Where two rows share a deal's name, the later one wins.
    _dealDefaultsByNameShort.clear();
    _dealDefaultsByNameLong.clear();
    for (const TokenEventDealDefaults& row : DefaultGridConfig->TokenEventDealDefaultsShort)
        _dealDefaultsByNameShort.insert_or_assign(row.DealName, row);
    for (const TokenEventDealDefaults& row : DefaultGridConfig->TokenEventDealDefaultsLong)
        _dealDefaultsByNameLong.insert_or_assign(row.DealName, row);
}

// Returns false when the event is not to be taken from this entry, which is a fault in most
// branches but not where the same event is already held. Fields written before a false stay
// written, so the config is whole only after true.
bool TokenEventManager::ParseBaseTokenEventConfigData(const BaseTokenEventData& data, TokenEventConfig& event,
                                                      const Config::TokenLiveOpsEvent& entry) {
    // The hours of double tokens are a part of the event that it can do without: the keys leave out one that is no
    // time of day, told, and the event runs without them unless it has both.
    if (entry.DoubleUpStartTime && entry.DoubleUpEndTime) {
        event.DoubleUpStartTime = entry.DoubleUpStartTime;
        event.DoubleUpEndTime = entry.DoubleUpEndTime;
    }

    // A time of 0 counts as not sent, here and for the end below.
    if (entry.StartTime == 0) {
        ReportFault("no-start-window-time");
        return false;
    }
    event.ScheduledStart = EventTime::OnLocalClock(entry.StartTime);
    // The same id with the same start is the event already held, so nothing is parsed again and
    // the flag tells this false from a failure. The check stands before those of the end and the
    // length, so such an entry reports no fault for them.
    if (_configuration && _configuration->Id == event.Id && _configuration->ScheduledStart == event.ScheduledStart) {
        _avoidClearingEvent = true;
        return false;
    }
    if (entry.EndTime == 0) {
        ReportFault("no-end-window-time");
        return false;
    }
    event.EndTimeMillis = std::to_string(entry.EndTime);
    // The event's window is what Hold gives back, not the entry's times directly. ScheduledStart
    // keeps the entry's own start, so the check above compares like with like when the entry comes
    // again.
    const EventWindow held = Met().Hold(event.Id, entry.StartTime,
                                        {.Start = event.ScheduledStart, .End = EventTime::OnLocalClock(entry.EndTime)});
    event.StartWindowTime = held.Start;
    event.EndWindowTime = held.End;

    // An entry that sends no length, or one refused, is no event, unless the player has met it: then it runs to its
    // window's end, so that the tokens already won still have a screen to be spent on.
    if (!entry.DurationInDays && !Met().Is(event.Id, entry.StartTime)) {
        ReportFault("no-event-duration");
        return false;
    }
    // Stays empty only for an event the player has met, as the check above has turned away the
    // others. The config and the manager get the same value.
    const std::optional<TimeSpan> duration =
        entry.DurationInDays ? std::optional(TimeSpan::FromDays(*entry.DurationInDays)) : std::nullopt;
    event.Duration = _duration = duration;

    event.HeaderTitleTextConfig.emplace(data.HeaderTitleTextData);
    event.HeaderSubtitleTextConfig.emplace(data.HeaderSubtitleTextData);

    const Config::TokenEventOverrideConfiguration* override = entry.OverrideConfiguration.get();
    // An override with an empty token id counts as none, so the id from the event's data stands.
    const std::string overrideTokenId = override ? override->TokenId.value_or("") : "";
    event.TokenId = overrideTokenId.empty() ? data.TokenId : overrideTokenId;
    // The door has held the override's chance to 0 to 1, or left it out, reported.
    float probability = data.SpawnProbability;
    if (override && override->SpawnProbability) probability = static_cast<float>(*override->SpawnProbability);
    // The data's own chance has had no check before this one, so the limits are applied to
    // whichever source won: 1.4 becomes 1, and -0.2 becomes 0.
    event.SpawnProbability = std::clamp(probability, 0.0f, 1.0f);

    TokenEventDealsVariation variation = TokenEventDealsVariation::Short;
    if (override) {
        // Upper case makes the match blind to case, so "long" and "LONG" are the same. An empty
        // name stays with the short deals and is not reported.
        const std::string name = Upper(override->DealsVariation.value_or(""));
        if (name == "LONG") variation = TokenEventDealsVariation::Long;
        if (name == "CUSTOM") variation = TokenEventDealsVariation::Custom;
        // A variation that the game does not know is told, and the short deals are offered in its place.
        if (!name.empty() && name != "SHORT" && variation == TokenEventDealsVariation::Short)
            Outside::Refuse(fmt::format("The token event \"{}\"'s deals", entry.Id.value_or("")),
                            Outside::RefusedError("\"dV\": {:?} is no variation of the deals, and the short ones are "
                                                  "offered",
                                                  Outside::Shown(*override->DealsVariation)));
    }
    // Custom is set only inside the branch that has an override, so the pointer is good here. A
    // custom variation without its list is reported, yet the event goes on with no deals.
    if (variation == TokenEventDealsVariation::Custom) {
        if (!override->Deals) {
            ReportFault("wrong-deals-data");
            event.Deals = Deals{};
        } else {
            event.Deals = ParseCustomDeals(*override->Deals);
        }
    } else {
        const bool isLong = variation == TokenEventDealsVariation::Long;
        event.Deals = ParseDefaultDeals(data, isLong ? _dealDefaultsByNameLong : _dealDefaultsByNameShort);
    }

    event.GachaTitleTextColor = ParseColorPairData(data.GachaConfig.GachaTitleTextColorPair);
    event.DoubleUpTitleTextColor = data.DoubleUpTitleTextColor;
    event.DoubleUpTitleTextOutlineColor = data.DoubleUpTitleTextOutlineColor;
    event.DoubleUpDescriptionTextColor = data.DoubleUpDescriptionTextColor;
    event.DoubleUpDescriptionTextOutlineColor = data.DoubleUpDescriptionTextOutlineColor;
    event.DoubleUpMultiplierIconColor = data.DoubleUpMultiplierIconColor;
    event.DoubleUpMultiplierIconOutlineColor = data.DoubleUpMultiplierIconOutlineColor;
    event.MoreTextColor = data.MoreTextColor;
    event.MoreTextOutlineColor = data.MoreTextOutlineColor;
    event.EventButtonGlowColor = data.EventButtonGlowColor;
    event.EventFinishedTextColor = data.EventFinishedTextColor;
    event.EventFinishedTextOutlineColor = data.EventFinishedTextOutlineColor;
    event.HeaderColor = data.HeaderColor;
    event.RouletteDoubleRewardTileColor = data.TileColorHex;
    event.PlaceableMaterial = data.CustomPlaceableMeshMaterial;
    event.ChestPlaceableMaterial = data.CustomChestPlaceableMaterial;
    event.PropGlowColor = data.PropGlowColor;
    event.ShowEntryPointAdLabel = data.ShowEntryPointAdLabel;
    return true;
}

// Joins the event's deals with the default rows by name: the reward's type and value come from the
// data, its amount and price from the row. A deal with no row, or one not meant for this player,
// is left out without a report, and the others keep the data's order.
Deals TokenEventManager::ParseDefaultDeals(const BaseTokenEventData& data, const DealDefaults& defaults) const {
    Deals deals;
    for (const TokenDealData& dealData : data.Deals) {
        const auto found = defaults.find(dealData.DealName);
        if (found == defaults.end() || !IsValidDealData(dealData.DealName, dealData.RewardData.RewardValue)) continue;
        const TokenEventDealDefaults& row = found->second;
        auto reward = ParseReward(dealData.RewardData.RewardType, dealData.RewardData.RewardValue, row.Amount);
        if (!reward) continue;

        auto deal = std::make_shared<TokenDeal>();
        deal->DealName = dealData.DealName;
        if (!dealData.Title.empty()) deal->Title = Engine::ToUpper(L10n::GetText(dealData.Title));
        deal->Reward = std::move(reward);
        // The currency is looked at first, so the amount only parts free from video: with no
        // currency, an amount of 0 makes a free deal and 1 a video deal.
        deal->Type = row.PriceCurrencyType != CurrencyType::None ? TokenDealType::Currency
                     : row.PriceAmount < 1                       ? TokenDealType::Free
                                                                 : TokenDealType::Video;
        deal->ExclamationMark = dealData.ExclamationMark;
        deal->PriceCurrency = row.PriceCurrencyType;
        deal->PriceAmount = row.PriceAmount;
        deals.push_back(std::move(deal));
    }
    return deals;
}

Deals TokenEventManager::ParseCustomDeals(const std::vector<Config::TokenEventDealConfiguration>& configured) const {
    Deals deals;
    for (const Config::TokenEventDealConfiguration& dealConfig : configured) {
        if (!dealConfig.Reward) continue;
        const std::string name = dealConfig.DealName.value_or("");
        const Config::TokenEventRewardDataConfiguration& rewardConfig = *dealConfig.Reward;
        // Unlike the refusals below, this is not reported: the deal may be well formed and just
        // not be for this player.
        if (!IsValidDealData(name, rewardConfig.Value.value_or(""))) continue;
        // A deal that takes its price and pays a currency must say how much: none sent is no deal, never one of 0.
        if (rewardConfig.Type == "CURRENCY" && !rewardConfig.Amount) {
            Outside::Refuse(
                fmt::format("The token event's deal \"{}\"", name),
                Outside::RefusedError("its reward of \"{}\" names no amount", rewardConfig.Value.value_or("")));
            continue;
        }
        if (rewardConfig.Type == "CURRENCY") {
            // Paid throws for an amount it refuses. Catching it inside the loop drops this deal
            // alone; let through, the exception would end the parsing of the whole list.
            try {
                Outside::Paid(*rewardConfig.Amount,
                              fmt::format("its reward of \"{}\"", rewardConfig.Value.value_or("")));
            } catch (const Outside::RefusedError& refused) {
                Outside::Refuse(fmt::format("The token event's deal \"{}\"", name), refused);
                continue;
            }
        }
        // The 0 can only reach a reward that is no currency, since a currency without an amount
        // was refused above. ParseReward gives such rewards an amount of 1 whatever is passed.
        auto reward = ParseReward(rewardConfig.Type.value_or(""), rewardConfig.Value.value_or(""),
                                  rewardConfig.Amount.value_or(0));
        const std::string price = dealConfig.PriceCurrency.value_or("");
        // The free and video ids are compared by themselves, so a deal may use them whether or not
        // IsValidCurrency knows them.
        const bool priceIsValid = price == BrskCurrencyManager::FreeCurrencyId ||
                                  price == BrskCurrencyManager::VideoCurrencyId ||
                                  BrskCurrencyManager::IsValidCurrency(price);
        if (!reward || !priceIsValid) {
            // When both are wrong, the reward is the one named, as the price is blamed only if the
            // reward could be read.
            const auto& [what, id] = reward ? std::pair("The price's currency", price)
                                            : std::pair("The reward", rewardConfig.Value.value_or(""));
            Outside::Refuse(fmt::format("The token event's deal \"{}\"", name),
                            Outside::RefusedError("{} \"{}\" is unknown", what, id));
            continue;
        }

        // A deal priced at nothing in a currency is a free one: a currency's pays once in the event, and a vault,
        // spin or cards, which no free deal pays, would be had at every tap.
        const bool pricedAtNothing = price != BrskCurrencyManager::FreeCurrencyId &&
                                     price != BrskCurrencyManager::VideoCurrencyId &&
                                     dealConfig.PriceAmount.value_or(0) < 1;
        const RewardType kind = reward->Type;
        if (pricedAtNothing && (kind == RewardType::DiamondVault || kind == RewardType::PremiumRoulette ||
                                kind == RewardType::LuckyCards)) {
            Outside::Refuse(fmt::format("The token event's deal \"{}\"", name),
                            Outside::RefusedError("its price in \"{}\" is {}, and only a currency or a character "
                                                  "may be had for nothing",
                                                  price, dealConfig.PriceAmount.value_or(0)));
            continue;
        }

        auto deal = std::make_shared<TokenDeal>();
        deal->DealName = name;
        // The configured title is a key, so it is translated before it is put in upper case; the
        // other way round, the changed key could miss its text.
        if (dealConfig.Title) deal->Title = Engine::ToUpper(L10n::GetText(dealConfig.Title->Key()));
        deal->Reward = std::move(reward);
        deal->ExclamationMark = dealConfig.ExclamationMark.value_or(false);
        // A currency reward whose price in a currency is 0 or left out becomes free here, so it
        // comes under the name check below. A character at such a price stays a currency deal with
        // its amount of 0.
        if (price == BrskCurrencyManager::FreeCurrencyId || (pricedAtNothing && kind == RewardType::Currency)) {
            deal->Type = TokenDealType::Free;
            deal->PriceCurrency = CurrencyType::None;
            deal->PriceAmount = 0;
        } else if (price == BrskCurrencyManager::VideoCurrencyId) {
            deal->Type = TokenDealType::Video;
            deal->PriceCurrency = CurrencyType::None;
            // A video deal costs one video whatever amount was sent with it.
            deal->PriceAmount = 1;
        } else {
            deal->Type = TokenDealType::Currency;
            // The lookup gets only an id that IsValidCurrency has accepted, because the free and
            // video ids were taken by the branches above.
            deal->PriceCurrency = BrskCurrencyManager::CurrencyById(price).CurrencyType;
            deal->PriceAmount = dealConfig.PriceAmount.value_or(0);
        }
        // A free deal is had once in the event, under its name: one without a name, or with another free deal's,
        // would pay at every tap or never.
        if (deal->Type == TokenDealType::Free) {
            // Only free deals already kept are compared, so the first of a name wins, and a deal
            // refused earlier does not hold its name. A paid or video deal may share the name.
            const bool named = std::ranges::any_of(
                deals, [&](const auto& kept) { return kept->Type == TokenDealType::Free && kept->DealName == name; });
            if (name.empty() || named) {
                Outside::Refuse(fmt::format("The token event's deal \"{}\"", name),
                                name.empty()
                                    ? Outside::RefusedError("it is free and has no name to be claimed by")
                                    : Outside::RefusedError("it is free, and so is a deal of its name before it"));
                continue;
            }
        }
        deals.push_back(std::move(deal));
    }
    return deals;
}

// Sorts deals by the kind of player. Lucky cards are kept from a loot hater, and the deal named by
// LootHatersDealName is offered to nobody else; if that deal held lucky cards, the two rules
// together would drop it for everyone.
bool TokenEventManager::IsValidDealData(const std::string& dealName, const std::string& rewardValue) const {
    const bool lootHater = UserIsLootHater();
    if (rewardValue == LuckyCardsValue && lootHater) return false;
    if (dealName == LootHatersDealName) return lootHater;
    return true;
}

bool TokenEventManager::UserIsLootHater() const {
    return BackendHelper->GetUserIsLootHaterFromGrid();
}

// Turns a type and a value into a reward, or null when either is unknown, so callers must check
// the result. The amount counts for a currency alone; an addon is given once. The types are
// matched exactly, in upper case.
std::shared_ptr<Reward> TokenEventManager::ParseReward(const std::string& type, const std::string& value,
                                                       int amount) const {
    if (type == "CURRENCY") {
        // A currency paid in none is no reward.
        if (!BrskCurrencyManager::IsValidCurrency(value) || amount < 1) return nullptr;
        return std::make_shared<Reward>(value, amount);
    }
    if (type != "ADDON") return nullptr;
    // The first name is what the data sends and the last is the id the reward carries. They differ
    // for "free-vault", which is stored as "vault".
    static constexpr std::array<std::tuple<std::string_view, RewardType, std::string_view>, 5> addons{{
        {"roulette", RewardType::Roulette, "roulette"},
        {"premium-roulette", RewardType::PremiumRoulette, "premium-roulette"},
        {"free-vault", RewardType::FreeVault, "vault"},
        {"diamond-vault", RewardType::DiamondVault, "diamond-vault"},
        {"lucky-cards", RewardType::LuckyCards, "lucky-cards"},
    }};
    // The fixed names go first, then characters, then transports, so a value known to more than
    // one of them is settled by this order.
    for (const auto& [name, rewardType, stored] : addons) {
        if (name == value) return std::make_shared<Reward>(std::string(stored), 1, rewardType);
    }
    if (CharacterManager->CharacterCustomizationExists(value))
        return std::make_shared<Reward>(value, 1, RewardType::Character);
    if (TransportMetaCollectionManager->CheckTransportExists(value))
        return std::make_shared<Reward>(value, 1, RewardType::Transport);
    return nullptr;
}

// Tells whether a rung can show this reward. Both roulettes are refused outright, so neither can
// be on a ladder, while a character or a transport must have its sprite at hand. The remaining
// kinds pass unchecked.
bool TokenEventManager::HasPicture(const Reward& reward) const {
    switch (reward.Type) {
    case RewardType::Roulette:
    case RewardType::PremiumRoulette: return false;
    case RewardType::Character: return CharacterManager::GetLocalCharacterSprite(reward.CurrencyId) != nullptr;
    case RewardType::Transport: {
        const auto sprite = TransportMetaCollectionManager->GetSpriteForTransport(reward.CurrencyId);
        // The state is read before Dispose, as this sprite was fetched for the check alone and is
        // let go at once.
        const bool ready = sprite->Ready();
        sprite->Dispose();
        return ready;
    }
    default: return true;
    }
}

// An event that is no progression event passes with true and its two flags cleared. False refuses
// the event, and the rungs added before the fault stay in the config, so it must not be used then.
bool TokenEventManager::ParseProgressionTokenEventConfigData(TokenEventConfig& event, const BaseTokenEventData& data,
                                                             const Config::TokenLiveOpsEvent& entry) {
    const auto* progression = Engine::CastTo<const ProgressionTokenEventData>(&data);
    if (!progression) {
        event.IsProgressionEvent = event.HasAdAnimation = false;
        return true;
    }
    event.IsProgressionEvent = true;
    event.PartnershipLogoEnabled = entry.PartnershipLogoEnabled;
    event.HasAdAnimation = progression->Type != ProgressionTokenEventType::DinoWorld;

    // The second ladder needs both one of these two types and at least 6 days: a GreenGameJam of 7
    // days takes RungsVariation2, one of 5 takes Rungs. An entry without a length counts as 0 days
    // and so takes Rungs.
    const bool longLadder = (progression->Type == ProgressionTokenEventType::GreenGameJam ||
                             progression->Type == ProgressionTokenEventType::RestoreThePlanet) &&
                            entry.DurationInDays.value_or(0) >= 6;
    const auto& source = longLadder ? progression->RungsVariation2 : progression->Rungs;
    // Every query, home's mark and the screen's strip index the ladder, so an event with a broken rung is refused
    // whole rather than run without one.
    if (source.size() < 2) {
        ReportFault("wrong-milestone-data");
        return false;
    }
    for (const TokenRungData& rungData : source) {
        auto rung = std::make_shared<TokenRung>();
        rung->Reward = ParseReward(rungData.Reward.Type, rungData.Reward.Value, rungData.Reward.Amount);
        if (!rungData.FallbackReward.Type.empty()) {
            rung->FallbackReward = ParseReward(rungData.FallbackReward.Type, rungData.FallbackReward.Value,
                                               rungData.FallbackReward.Amount);
        }
        // No fallback at all is fine and is told by an empty type. One that is named but cannot be
        // read, or has no picture, breaks the rung. The null test comes first, so HasPicture is
        // not handed a missing reward.
        const bool fallbackIsBroken =
            !rungData.FallbackReward.Type.empty() && (!rung->FallbackReward || !HasPicture(*rung->FallbackReward));
        if (!rung->Reward || !HasPicture(*rung->Reward) || fallbackIsBroken || rungData.PriceAmount < 1) {
            ReportFault("wrong-milestone-data");
            return false;
        }
        rung->PriceAmount = rungData.PriceAmount;
        // Index is the number the data gives; a rung's place in event.Rungs follows the order of
        // the source, and it is by that place that RungProgress finds it.
        rung->Index = rungData.Index;
        event.Rungs.push_back(std::move(rung));
    }

    // A missing picture is reported under its own fault but does not refuse the event; the field
    // is left null, which the run's progress data passes on as no sprite.
    const auto picture = [](const AssetReference& reference, const char* fault) {
        if (!reference.IsValid()) ReportFault(fault);
        return SpriteOf(reference);
    };
    event.MainScreenIcon = picture(progression->MainScreenIcon, "no-main-screen-icon-url");
    event.TokenFillImage = picture(progression->TokenFillImage, "no-token-fill-image-url");
    event.TokenGradientTexture = picture(progression->TokenGradientTexture, "no-token-gradient-texture-url");
    event.ProgressBarTextColor = progression->ProgressBarTextColor;
    event.ProgressBarTextOutlineColor = progression->ProgressBarTextOutlineColor;
    event.HeaderBackgroundColor = progression->HeaderBackgroundColor;
    // This goes to the manager and not to the config, so it follows the last progression event
    // that got this far.
    _lastUniqueRungIndex = progression->LastUniqueRungIndex;
    // Set without the helper above, so an event with no partner's icon raises no fault.
    event.PartnershipIcon = SpriteOf(progression->PartnershipIcon);
    event.Loaded = progression->Loaded;
    event.Type = progression->Type;
    // Data not marked as loaded refuses the event even when its ladder is sound.
    return progression->Loaded;
}

void TokenEventManager::ParseReskinnableWorldTokenEventConfigData(TokenEventConfig& event,
                                                                  const BaseTokenEventData& data,
                                                                  const Config::TokenLiveOpsEvent& entry) const {
    // The three counts come from one source as a set: the entry's configuration if sent, otherwise
    // the world's data. They are not mixed field by field, and with neither source the config
    // keeps what it had.
    if (const auto* configured = entry.ReskinnableWorldTokenEventConfiguration.get()) {
        event.NumberOfTokensPerJumpInteractiveObstacle = configured->NumberOfTokensPerJumpInteractiveObstacle;
        event.NumberOfTokensPerRunBelowInteractiveObstacle = configured->NumberOfTokensPerRunBelowInteractiveObstacle;
        event.NumberOfTokensPerBumpIntoInteractiveObstacle = configured->NumberOfTokensPerBumpIntoInteractiveObstacle;
    } else if (const auto* world = Engine::CastTo<const ReskinnableWorldTokenEventData>(&data)) {
        event.NumberOfTokensPerJumpInteractiveObstacle = world->NumberOfTokensPerJumpInteractiveObstacle;
        event.NumberOfTokensPerRunBelowInteractiveObstacle = world->NumberOfTokensPerRunBelowInteractiveObstacle;
        event.NumberOfTokensPerBumpIntoInteractiveObstacle = world->NumberOfTokensPerBumpIntoInteractiveObstacle;
    }
}

// Gives pictures for characters and transports alone. The other rewards get null, so a deal or
// rung that pays them has no icon from here.
std::shared_ptr<CachedSprite> TokenEventManager::RewardIcon(const Reward& reward) const {
    if (reward.Type == RewardType::Character) return CharacterManager::GetLocalSpriteForCharacter(reward.CurrencyId);
    if (reward.Type == RewardType::Transport)
        return TransportMetaCollectionManager->GetSpriteForTransport(reward.CurrencyId);
    return nullptr;
}

void TokenEventManager::TrySetConfigCreatives(TokenEventConfig& event) {
    // The mark is set before the data is looked up, so the work is done at most once for a config,
    // and an event without data is not tried again.
    if (std::exchange(event.CreativesSet, true)) return;
    const BaseTokenEventData* data = DefaultGridConfig->TokenEventsDataConfig->GetTokenEventData(event.Id);
    if (!data) return;
    event.HeaderTitleBackgroundCreative = SpriteOf(data->HeaderTitleBackgroundSprite);
    event.GachaCardBackCreative = SpriteOf(data->GachaConfig.GachaCardBackTexture);
    event.TokenCreative = SpriteOf(data->TokenSprite);
    event.TokenIconCreative = SpriteOf(data->TokenIconSprite);
    event.BackgroundCreative = SpriteOf(data->BackgroundSprite);
    event.PlaceableMesh = MeshOf(data->PlaceableMesh);
    event.ChestPlaceableMesh = MeshOf(data->ChestPropMesh);

    const auto* world = Engine::CastTo<const ReskinnableWorldTokenEventData>(data);
    // The list is a copy, but its pointers lead to the same deals, so the icons set here reach the
    // event. An event without deals gives an empty list and the loop does nothing.
    for (const auto& deal : event.Deals.value_or(Deals{})) {
        const Reward& reward = *deal->Reward;
        // The reward is tested before the kind of deal, so a video deal that pays event tokens
        // shows the token's icon and not the video's. The video icon exists only in a reskinnable
        // world's data; elsewhere it is null.
        if (reward.Type == RewardType::Currency && reward.CurrencyId == BrskCurrencyManager::TokenCurrencyId)
            deal->Icon = SpriteOf(data->TokenDealIconSprite);
        else if (deal->Type == TokenDealType::Video)
            deal->Icon = world ? SpriteOf(world->VideoDealIconSprite) : nullptr;
        else
            deal->Icon = RewardIcon(reward);
    }
    // The reward can be read without a check, since a ladder with a rung that lacks one was
    // refused in parsing. The icon is the main reward's, even where a fallback is set.
    for (const auto& rung : event.Rungs) rung->Icon = RewardIcon(*rung->Reward);
}

} // namespace Korvalen::Brisklane
