/*
 * Turns the item table of upgrade steps into price tables, and answers from them what the next
 * step costs, whether the player can pay for it and which track may be offered for a video.
 * UpdateItemConfig fills a new table and puts it in place once it has passed every check; a
 * refused one gives way to the default. The price queries rest on GetYardUpgradeConfig, where an
 * element's level is the index of its next step. Gold bars and diamonds spent are counted in
 * UserPrefs and handed to the choice of the video track.
 */
#include "meta/collection/YardManager.h"

#include "backend/persistence/UserPrefs.h"
#include "config/records/ItemTableRecords.h"
#include "data/ItemConfig.h"
#include "data/common/DefaultGridConfig.h"
#include "data/shop/BrskIapPack.h"
#include "engine/core/time/Time.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/OwnUpgradeTracks.h"
#include "meta/shop/PurchaseHelper.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/native/AppPlugin.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/SharedEventsManager.h"
#include "services/analytics/TutorialState.h"

#include <algorithm>
#include <utility>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* GoldBarsSpentKey = "YardManager.GoldBarsSpentForUpgrade";
constexpr const char* DiamondsSpentKey = "YardManager.DiamondsSpentForUpgradeKey";

/// Adds the step to its track, or gives why it cannot be one: a yard or a currency that the game lacks, a track that
/// is not the next of its yard, or one whose element has a step for each of its levels already.
std::optional<std::string> AddStep(const Config::YardStepEntry& entry, YardUpgradeConfig& tables,
                                   const std::vector<const Customization*>& yards) {
    // The checks are ordered so that a refused entry leaves the tables as they were: a yard or a
    // track is added to them after the tests that could turn it down.
    if (std::ranges::none_of(yards, [&](const Customization* yard) { return yard->Id == entry.YardId; }))
        return fmt::format("the yard {:?} is unknown", Outside::Shown(entry.YardId));
    if (!BrskCurrencyManager::IsValidCurrency(entry.Currency))
        return fmt::format("the currency {:?} is unknown", Outside::Shown(entry.Currency));
    if (entry.Track < 1 || entry.Track > CustomizationStateData::NumElements)
        return fmt::format("Invalid Track id: {} (a yard has {})", entry.Track, CustomizationStateData::NumElements);
    const int track = entry.Track - 1;
    const bool known = tables.ContainsId(entry.YardId);
    if (!known && track > 0) return fmt::format("Invalid Track id: {} comes before the yard's first", entry.Track);
    // A yard gets this far without being in the tables only with its track 1. The empty list has
    // to be entered first, for the reference below to have something to refer to.
    if (!known) tables.SetUpgradeTracksById(entry.YardId, {});
    auto& tracks = tables.GetUpgradeTracksById(entry.YardId);
    // With one track present, an entry for track 3 has index 2 and is refused, as track 2 is
    // missing. An entry for track 2 has index 1, equal to the size, and opens a new track.
    if (track > std::ssize(tracks))
        return fmt::format("Invalid Track id: {} comes before track {}", entry.Track, track);
    if (track == std::ssize(tracks)) tracks.emplace_back();
    // An element has no level to build past its last, so a step beyond them would never be sold.
    if (std::ssize(tracks[track].UpgradeConfig) >= MaxYardElementLevel)
        return fmt::format("track {} has its {} steps already", entry.Track, MaxYardElementLevel);

    // A track has one currency for all its steps, and each accepted entry sets it again, so the
    // last one read decides.
    tracks[track].Currency = BrskCurrencyManager::CurrencyById(entry.Currency).CurrencyType;
    // Steps are kept in the order of the entries, and that order is what gives them their levels:
    // a track's first entry is the step from level 0 to 1. A missing video flag counts as no.
    tracks[track].UpgradeConfig.push_back({.UpgradeCost = entry.Price,
                                           .Multiplier = 1,
                                           .VideoEnabled = entry.VideoEnabled.value_or(false),
                                           .VideoPriority = entry.VideoPriority});
    return std::nullopt;
}

// A cost of 0 starts the count over: 40 and a cost of 25 make 65, while 40 and a cost of 0 make 0.
// The result is saved at once.
void CountSpending(int& counter, const char* key, int cost) {
    counter = cost == 0 ? 0 : Math::WrappingAdd(counter, cost);
    UserPrefs::SetInt(key, counter);
    UserPrefs::Save();
}

BigQueryEventBuilder TutorialEvent(std::string_view eventId, TutorialState state, int stepId) {
    return BigQueryEventBuilder::Create("tutorials", eventId, true)
        .SetElapsedTime(Math::ToInt(Engine::Time::Now() * 1000.0))
        .SetP1(AnalyticsHelper::GetConvertedEnum(state))
        .SetP3(stepId);
}

} // namespace

// Gives the yard id and track number, counted from 1, of what was passed over; a pair may occur
// more than once. A bad entry is skipped and the rest are still read, but a progression yard left
// without any track makes the whole table fail with a FormatError.
std::vector<std::pair<std::string, int>>
YardManager::ParseYardConfigJSON(const Config::ItemTable<Config::YardStepEntry>& entries, YardUpgradeConfig& tables,
                                 const std::vector<const Customization*>& yardCustomizations) {
    // The tracks of the steps passed over. A step that could not be read at all names neither its yard nor its track,
    // nor does one of a yard that this game lacks, and one on a track that is none names no track of its yard: it
    // may have been meant for any of them, so each is given, for every one that comes short of the game's to be told.
    std::vector<std::pair<std::string, int>> passedOver;
    const auto passOverEveryTrack = [&](const std::string& id) {
        for (int track = 1; track <= CustomizationStateData::NumElements; ++track) passedOver.emplace_back(id, track);
    };
    bool anyTrack = false;
    const auto passOverAnyTrack = [&] {
        // The exchange lets the full list be added once, however many entries turn out to name no
        // track.
        if (!std::exchange(anyTrack, true))
            for (const Customization* yard : yardCustomizations) passOverEveryTrack(yard->Id);
    };
    // Entries have to be taken in order, since AddStep accepts only a yard's next track. If the
    // sole entry of track 2 is refused, those of track 3 are refused after it.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!entries[index]) {
            passOverAnyTrack();
            continue;
        }
        const Config::YardStepEntry& entry = *entries[index];
        if (const auto refused = AddStep(entry, tables, yardCustomizations)) {
            Outside::Refuse(fmt::format("The entry [{}]", index), Outside::RefusedError("{}", *refused));
            // AddStep returns just a text, so the entry is looked at again here to tell how much
            // of its target is known: nothing, the yard alone, or the yard and the track.
            const bool namesAYard = std::ranges::any_of(
                yardCustomizations, [&](const Customization* yard) { return yard->Id == entry.YardId; });
            if (!namesAYard)
                passOverAnyTrack();
            else if (entry.Track >= 1 && entry.Track <= CustomizationStateData::NumElements)
                passedOver.emplace_back(entry.YardId, entry.Track);
            else
                passOverEveryTrack(entry.YardId);
        }
    }

    const auto isBuilt = [](const Customization* yard) { return IsProgressionYardId(yard->Id); };
    // The count includes tables of yards outside the progression, so it can't settle the matter
    // alone. With three progression yards, tables for two of them and one other yard pass here,
    // and the loop below finds the one that is missing.
    if (tables.Count() < std::ranges::count_if(yardCustomizations, isBuilt))
        throw Engine::FormatError("Not enough yard customization configs {} : {}", tables.Count(),
                                  yardCustomizations.size());
    for (const Customization* yard : yardCustomizations) {
        if (isBuilt(yard) && !tables.ContainsId(yard->Id))
            throw Engine::FormatError("No customization group defined for:{}", yard->Id);
    }
    return passedOver;
}

void YardManager::UpdateItemConfig(const ItemConfig& config) {
    // Filled apart from the table in use, so that price queries keep their old answers until the
    // swap at the end and a refusal halfway leaves no partial table behind.
    const auto tables = std::make_shared<YardUpgradeConfig>();
    try {
        const auto passedOver =
            ParseYardConfigJSON(Config::YardStepEntry::Read(config.Text, "The item table \"QV_YARD_ADDONS\""), *tables,
                                AllYardCustomizations());
        // A track follows the ones before it: only the next one can be taken whole.
        KeepOwnTracksThatLostALevel(
            *tables, *DefaultGridConfig->YardUpgradeConfig, passedOver,
            [](auto& tracks, int number) {
                // Track numbers count from 1 and the list from 0. With two tracks, number 2 gives
                // the second, while 0 and 3 give null; 3 is then the one that may be appended.
                return number >= 1 && number <= std::ssize(tracks) ? &tracks[number - 1] : nullptr;
            },
            [](const YardUpgradeTrack& track) { return track.UpgradeConfig.size(); },
            [](const auto& tracks, int number) { return number == std::ssize(tracks) + 1; },
            [](const std::string& id, int number) { return fmt::format("The yard {:?}'s track {}", id, number); },
            {.Levels = "steps", .Owner = "the yard"});
    } catch (const Engine::Error& refused) {
        // A refused table also ends the use of one accepted earlier: prices go back to the
        // default, not to the last good table.
        UpdateItemConfigToDefault(config.Type);
        ItemConfigEventManager->AddRefusedEvent(config, refused);
        return;
    }
    CurrentYardUpgradeConfig = tables;
    ItemConfigEventManager->AddSuccessEvent(config);
}

void YardManager::UpdateItemConfigToDefault(const std::string&) {
    // Shares the default table instead of copying it, so writing through CurrentYardUpgradeConfig
    // would change the default as well.
    CurrentYardUpgradeConfig = DefaultGridConfig->YardUpgradeConfig;
}

// Takes the track before the yard, the reverse of GetYardElementLevel and StepsLeft; both are
// ints, so a swap compiles unnoticed.
std::optional<YardUpgradeTrackConfig> YardManager::GetYardUpgradeConfig(int trackIndex, int yardIndex) const {
    const auto& tracks = TracksOf(yardIndex);
    // Has to come before StepsLeft, which throws for a track that doesn't exist.
    if (trackIndex < 0 || trackIndex >= std::ssize(tracks)) return std::nullopt;
    const int level = GetYardElementLevel(yardIndex, trackIndex);
    if (level < 0 || StepsLeft(yardIndex, trackIndex) == 0) return std::nullopt;
    // At level 2 of a track with 4 steps this is index 2, the third step. The index is in range
    // because a step is known to be left.
    return tracks[trackIndex].UpgradeConfig[level];
}

// Gives None once the track has nothing left to sell, even though the track itself still has a
// currency.
CurrencyType YardManager::GetYardUpgradeTrackCurrency(int trackIndex, int yardIndex) const {
    return GetYardUpgradeConfig(trackIndex, yardIndex) ? TracksOf(yardIndex)[trackIndex].Currency : CurrencyType::None;
}

// Empty when there is no step to buy, so that a price of 0 remains a price.
std::optional<int> YardManager::GetUpgradePrice(int trackIndex) const {
    const auto step = GetYardUpgradeConfig(trackIndex, CurrentSelectedIndex);
    return step ? std::optional(step->UpgradeCost) : std::nullopt;
}

// Goes through the tracks in order and stops at the first whose next step can be paid for, not the
// cheapest. If track 1 costs 500 gold bars against a balance of 300, and track 2 costs 10 diamonds
// against 12, the diamond account is returned. The account still belongs to the currency state;
// null means that nothing can be afforded.
CurrencyAccount* YardManager::AffordingAccount(int yardIndex, std::optional<CurrencyType> currency) const {
    const auto& tracks = TracksOf(yardIndex);
    for (int track = 0; track < std::ssize(tracks); ++track) {
        const auto step = GetYardUpgradeConfig(track, yardIndex);
        if (!step || (currency && *currency != tracks[track].Currency)) continue;
        const auto& account =
            CurrencyManager->CurrencyState()->GetAccount(BrskCurrencyManager::GetCurrencyId(tracks[track].Currency));
        if (account->Balance >= step->UpgradeCost) return account.get();
    }
    return nullptr;
}

CurrencyAccount* YardManager::HasEnoughCurrencyForCurrentYardUpgrade() const {
    return IsOnSpecialModeYard() ? nullptr : AffordingAccount(CurrentSelectedIndex);
}

// Asks about the newest yard, whichever one is selected.
CurrencyAccount* YardManager::HasEnoughCurrencyForAnyUpgrade() const {
    return AffordingAccount(NewestYardIndex());
}

bool YardManager::IsUpgradeAvailableForCurrency(CurrencyType currencyType) const {
    return AffordingAccount(NewestYardIndex(), currencyType) != nullptr;
}

std::optional<UpgradeTrack> YardManager::GetVideoUpgradeableTrackForCurrentYard() const {
    if (IsOnSpecialModeYard() || !VideoClipManager->CanShowVideoForReward() ||
        !TutorialManager->IsBuilderTutorialDone() || !AppPlugin::IsNetworkAvailable())
        return std::nullopt;

    // Gathers each track of the selected yard whose next step has video enabled, whether or not
    // the player could pay for it. WatchVideoManager chooses among them, and is asked even when
    // the list is empty.
    std::vector<UpgradeTrack> candidates;
    const auto& tracks = GetCurrentUpgradeConfig();
    for (int track = 0; track < std::ssize(tracks); ++track) {
        const auto step = GetYardUpgradeConfig(track, CurrentSelectedIndex);
        if (!step || !step->VideoEnabled) continue;
        UpgradeTrack& candidate = candidates.emplace_back();
        candidate.TrackIndex = track;
        candidate.CurrentElementIndex = GetCurrentYardElementLevel(track);
        candidate.CurrencyType = tracks[track].Currency;
        candidate.UpgradeCost = step->UpgradeCost;
        candidate.Priority = step->VideoPriority;
    }

    const CurrencyState& balances = *CurrencyManager->CurrencyState();
    return WatchVideoManager->GetYardUpgradeableTrackByWatchingVideo(
        std::move(candidates), GoldBarsSpentForUpgrade, DiamondsSpentForUpgrade,
        balances.GetBalance(BrskCurrencyManager::GoldBarCurrencyId),
        balances.GetBalance(BrskCurrencyManager::DynamiteCurrencyId),
        balances.GetBalance(BrskCurrencyManager::DiamondCurrencyId));
}

// Must run before the first purchase is counted, since CountSpending writes the member plus the
// cost over the stored total.
void YardManager::ReadSpendingCounters() {
    GoldBarsSpentForUpgrade = UserPrefs::GetInt(GoldBarsSpentKey);
    DiamondsSpentForUpgrade = UserPrefs::GetInt(DiamondsSpentKey);
}

// Keeps count of the spending and takes nothing from an account. Currencies other than gold bars
// and diamonds are not counted.
void YardManager::PurchaseYard(CurrencyType currencyType, int upgradeCost) {
    if (currencyType == CurrencyType::GoldBar) CountSpending(GoldBarsSpentForUpgrade, GoldBarsSpentKey, upgradeCost);
    if (currencyType == CurrencyType::Diamond) CountSpending(DiamondsSpentForUpgrade, DiamondsSpentKey, upgradeCost);
}

int YardManager::GetYardDefaultDynamiteUnlockPrice(int index) const {
    const YardData& yard = GetYardData(index);
    // A price configured for the yard's first pack wins over the yard's own. Later packs are not
    // looked at, and a yard without a first pack falls back at once.
    if (yard.UnlockIaps.empty() || !yard.UnlockIaps.front()) return yard.DynamiteUnlockPrice;
    const auto configured = UnlockBuildPrices.find(yard.UnlockIaps.front()->IapId());
    return configured != UnlockBuildPrices.end() ? configured->second : yard.DynamiteUnlockPrice;
}

// The first pack that PurchaseHelper accepts wins, so the order of UnlockIaps is an order of
// preference. Null entries are passed over.
std::shared_ptr<PurchasePack> YardManager::GetYardUnlockPurchasePack(int yardIndex) const {
    if (yardIndex < 0 || yardIndex >= YardListCount()) return nullptr;
    for (const BrskIapPack* pack : GetYardData(yardIndex).UnlockIaps) {
        if (auto valid = pack ? PurchaseHelper->CreateValidPurchasePack(pack->IapPack()) : nullptr) return valid;
    }
    return nullptr;
}

// Analytics

std::string YardManager::GetAnalyticsItemIdForUpgrade(int selectedYardIndex, int trackIndex) const {
    // Names the step about to be bought, with both numbers counted from 1: the first track at
    // level 2 gives "1-3".
    return fmt::format("{}-{}", trackIndex + 1, GetYardElementLevel(selectedYardIndex, trackIndex) + 1);
}

void YardManager::TrackUpgradeVideoButtonOffer(const std::string& eventId, int trackIndex,
                                               std::optional<bool> gotReward, bool forceActive,
                                               const std::optional<std::string>& failReason,
                                               const std::optional<std::string>& providerId) {
    JSONClass data;
    data["worldId"] = CurrentYardId();
    data["itemId"] = GetAnalyticsItemIdForUpgrade(CurrentSelectedIndex, trackIndex);
    data["multiplier"] = PersistenceManager->UserEntity()->Multiplier;
    // A track with no step left sends no price at all, which keeps it apart from a price of 0.
    if (const auto price = GetUpgradePrice(trackIndex)) data["upgradePrice"] = *price;
    if (failReason) data["failReason"] = *failReason;
    if (providerId) data["providerId"] = *providerId;
    SharedEventsManager->AddVideoOfferEvent(eventId, "upgrade-building", {}, gotReward, {}, data, forceActive);
}

void YardManager::AddEventBuildTutorialStep(TutorialState tutorialState, int stepId, const std::string& source) {
    TutorialEvent("tutorial-build", tutorialState, stepId).SetP5(source).Add();
}

void YardManager::AddEventYardTutorialStep(TutorialState tutorialState, int stepId) {
    TutorialEvent("tutorial-yard", tutorialState, stepId).Add();
}

} // namespace Korvalen::Brisklane
