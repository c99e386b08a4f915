/*
 * Keeps the price list of character powers and carries out upgrades against it. An item table is
 * parsed row by row, patched from the game's own config where rows were refused, checked against
 * the catalogue and only then put in use; an error on the way brings back the game's own config.
 * Each power is a track of prices in which the current level is also the index of the next price,
 * and the queries about affordability, maximum level and video offers rest on that. Levels live in
 * CustomizationsManager and balances in the currency accounts, so a config must be in place before
 * tracks or prices are asked for.
 */
#include "meta/collection/CharacterManager.h"

#include "backend/persistence/UserEntity.h"
#include "character/model/CharacterInstance.h"
#include "config/records/ItemTableRecords.h"
#include "data/ItemConfig.h"
#include "data/collection/CharacterUpgradeConfig.h"
#include "data/collection/Customization.h"
#include "data/common/CurrencyConversionData.h"
#include "data/common/DefaultGridConfig.h"
#include "engine/core/Error.h"
#include "engine/core/Ref.h"
#include "foundation/json/JSONNode.h"
#include "foundation/util/Assert.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/OwnUpgradeTracks.h"
#include "platform/native/AppPlugin.h"
#include "player/ItemConfigEventManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/UpgradeTrack.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/SharedEventsManager.h"

#include <algorithm>
#include <utility>

namespace Korvalen::Brisklane {

namespace {

// Negative, so that a character without the power cannot be mistaken for one whose next level is
// free.
constexpr int NoPrice = -1;

/// Why the level cannot be added to its power, if it cannot: a character or a power that the game lacks, a level past
/// those that the power's row can show, which would be sold with nothing to show for it, or a price of 0 after a paid
/// level, which would give the level away.
std::optional<std::string> RefusalOf(const Config::PowerLevelEntry& level, const CharacterUpgradeConfig& config,
                                     const std::vector<std::string>& characterIds) {
    if (std::ranges::find(characterIds, level.CharacterId) == characterIds.end())
        return fmt::format("the character {:?} is unknown", Outside::Shown(level.CharacterId));
    // The order matters: CurrencyById is asked only once the name is known to be a currency. A
    // real currency that is not among PowerTypes is refused in the same way.
    if (!BrskCurrencyManager::IsValidCurrency(level.Power) ||
        std::ranges::count(CharacterManager::PowerTypes, BrskCurrencyManager::CurrencyById(level.Power).CurrencyType) ==
            0)
        return fmt::format("the power {:?} is unknown", Outside::Shown(level.Power));
    const CurrencyType power = BrskCurrencyManager::CurrencyById(level.Power).CurrencyType;
    // The first level of a power has nothing before it to be compared with, so neither the limit
    // nor the price rule below applies to it.
    if (!config.ContainsId(level.CharacterId) || !config.ContainsCurrency(level.CharacterId, power))
        return std::nullopt;
    const std::vector<int> prices = config.GetUpgradeTrackPricesById(level.CharacterId, power);
    // The prices are those accepted so far, so a power that already holds MostLevels of them has
    // no place for this one.
    if (std::ssize(prices) >= CharacterUpgradeTrack::MostLevels)
        return fmt::format("it is past the {} levels that a power has", CharacterUpgradeTrack::MostLevels);
    if (level.Price > 0) return std::nullopt;
    // Free levels may only lead the list: after 0, 0 another 0 is accepted, but after 0, 0, 50 it
    // is refused.
    if (std::ranges::all_of(prices, [](int price) { return price == 0; })) return std::nullopt;
    return "it is priced 0 after a paid level";
}

/// The powers of the levels passed over, by character: a level that could not be read at all, or that names a
/// character that this game lacks, may have been meant for any power of any character, and one of a power that is none
/// for any power of its character.
using PassedOver = std::vector<std::pair<std::string, CurrencyType>>;

// Builds the config by appending accepted rows in table order, so a level's number is its place
// among the accepted rows of its power. A bad row is reported and skipped instead of failing the
// table, and the powers that it may have belonged to are noted in passedOver for the caller to
// compare with the game's own.
std::shared_ptr<CharacterUpgradeConfig>
ParseCharacterConfigJSON(const Config::ItemTable<Config::PowerLevelEntry>& levels,
                         const std::vector<std::string>& characterIds, PassedOver& passedOver) {
    const auto passOverEveryPower = [&](const std::string& id) {
        for (const CurrencyType power : CharacterManager::PowerTypes) passedOver.emplace_back(id, power);
    };
    bool anyPower = false;
    const auto passOverAnyPower = [&] {
        // The full set of characters and powers is added once, however many rows call for it. Rows
        // refused for a narrower reason can still add a pair that is already there.
        if (!std::exchange(anyPower, true))
            for (const std::string& id : characterIds) passOverEveryPower(id);
    };
    const auto config = std::make_shared<CharacterUpgradeConfig>();
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (!levels[index]) {
            passOverAnyPower();
            continue;
        }
        const Config::PowerLevelEntry& level = *levels[index];
        if (const auto refused = RefusalOf(level, *config, characterIds)) {
            Outside::Refuse(fmt::format("The entry [{}]", index), Outside::RefusedError("{}", *refused));
            // The cases follow the order of the checks in RefusalOf: an unknown character casts
            // doubt on everything, an unknown power on that character's powers, and a refusal for
            // the limit or the price on one power only. The currency is again looked up only after
            // its name has been found valid.
            if (std::ranges::find(characterIds, level.CharacterId) == characterIds.end())
                passOverAnyPower();
            else if (!BrskCurrencyManager::IsValidCurrency(level.Power) ||
                     std::ranges::count(CharacterManager::PowerTypes,
                                        BrskCurrencyManager::CurrencyById(level.Power).CurrencyType) == 0)
                passOverEveryPower(level.CharacterId);
            else
                passedOver.emplace_back(level.CharacterId, BrskCurrencyManager::CurrencyById(level.Power).CurrencyType);
            continue;
        }
        const CurrencyType power = BrskCurrencyManager::CurrencyById(level.Power).CurrencyType;
        // The character's entry has to exist before its tracks can be fetched, and the track
        // before a price can be appended to it. A character whose rows are all refused gets no
        // entry here.
        if (!config->ContainsId(level.CharacterId)) config->SetUpgradeTracksById(level.CharacterId, {});
        if (!config->ContainsCurrency(level.CharacterId, power))
            config->GetUpgradeTracksById(level.CharacterId).push_back({power});
        config->SetUpgradeTrackLevelPriceById(level.CharacterId, power, level.Price,
                                              CharacterUpgradeConfig::AppendLevel);
    }
    return config;
}

/// Each power of a level passed over that sells fewer levels than the game's own keeps the game's own, told. The
/// server's table may leave out a power's free levels, which the game's lists: the levels sold are counted.
void KeepOwnPowersThatLostALevel(CharacterUpgradeConfig& config, const CharacterUpgradeConfig& own,
                                 const PassedOver& passedOver) {
    KeepOwnTracksThatLostALevel(
        config, own, passedOver,
        [](auto& tracks, CurrencyType power) {
            // Null tells the shared helper that the character has no track for this power.
            // Otherwise the pointer leads into the vector itself and holds only until the vector
            // changes size.
            const auto found = std::ranges::find_if(
                tracks, [&](const CharacterUpgradeTrack& track) { return track.Currency == power; });
            return found != tracks.end() ? &*found : nullptr;
        },
        [](const CharacterUpgradeTrack& track) {
            // The free levels are taken off the total: prices of 0, 0, 50, 80 with a preset level
            // of 2 count as 2 levels sold, the same as 50, 80 with a preset level of 0.
            return track.UpgradePrices.size() - static_cast<std::size_t>(track.PresetLevel());
        },
        [](const auto&, CurrencyType) { return true; },
        [](const std::string& id, CurrencyType power) {
            return fmt::format("The character {:?}'s power {:?}", id, BrskCurrencyManager::GetCurrencyId(power));
        },
        {.Levels = "levels", .Owner = "the power"});
}

/// A power whose server's levels leave out free ones that the game's own gives (a character of the store starts two
/// levels up) takes the game's free levels before the server's: the server's are the levels sold, each priced for the
/// level that it sells. Levels past the most that a power has are passed over, told.
void KeepOwnFreeLevels(CharacterUpgradeConfig& config, const CharacterUpgradeConfig& own,
                       const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (!config.ContainsId(id) || !own.ContainsId(id)) continue;
        for (CharacterUpgradeTrack& track : config.GetUpgradeTracksById(id)) {
            const CharacterUpgradeTrack mine{track.Currency, own.GetUpgradeTrackPricesById(id, track.Currency)};
            // With own prices of 0, 0, 50, 80 and a server's list of 60, 90, the preset levels are
            // 2 and 0, so two zeros go in front and the track becomes 0, 0, 60, 90. A server that
            // gives as many free levels or more is left as it is.
            const int missing = mine.PresetLevel() - track.PresetLevel();
            if (mine.UpgradePrices.empty() || missing <= 0) continue;
            track.UpgradePrices.insert(track.UpgradePrices.begin(), missing, 0);
            if (std::ssize(track.UpgradePrices) <= CharacterUpgradeTrack::MostLevels) continue;
            // The zeros went in at the front, so the cut falls on the last of the server's levels
            // and the free ones stay.
            track.UpgradePrices.resize(CharacterUpgradeTrack::MostLevels);
            Outside::Refuse(
                fmt::format("The character {:?}'s power {:?}", id, BrskCurrencyManager::GetCurrencyId(track.Currency)),
                Outside::RefusedError("its levels after its free ones pass the {} that a power has",
                                      CharacterUpgradeTrack::MostLevels));
        }
    }
}

// Every catalogue character needs an entry, because InitCharacterPowerLevels and the queries ask
// for the tracks of each one without checking that they exist. The ids are checked one by one as
// well, since a sufficient count alone does not show that the right characters are in it.
void CheckCoversCatalogue(const CharacterUpgradeConfig& config, const std::vector<std::string>& ids) {
    Assert::State(config.Count() >= std::ssize(ids), "Not enough Character configs {0} : {1}", config.Count(),
                  static_cast<int>(ids.size()));
    for (const std::string& id : ids)
        Assert::State(config.ContainsId(id), "No customization defined in JSON for:{0}", id);
}

} // namespace

// Works on a separate config and assigns it after the last check, so a table that throws halfway
// never becomes the current one. An Engine::Error from any step, reading included, selects the
// game's own config and is recorded as a refused event.
void CharacterManager::UpdateItemConfig(const ItemConfig& config) {
    try {
        const std::vector<std::string> characterIds = GetAllCharactersIds();
        PassedOver passedOver;
        const auto parsed = ParseCharacterConfigJSON(
            Config::PowerLevelEntry::Read(config.Text, "The item table \"QV_CHARACTER_UPGRADES\""), characterIds,
            passedOver);
        // Lost powers are dealt with before the free levels: a track that takes over the game's
        // own prices already has its free levels, so the next step finds nothing missing in it.
        KeepOwnPowersThatLostALevel(*parsed, *DefaultGridConfig->CharacterUpgradeConfig, passedOver);
        KeepOwnFreeLevels(*parsed, *DefaultGridConfig->CharacterUpgradeConfig, characterIds);
        CheckCoversCatalogue(*parsed, characterIds);
        CurrentCharacterUpgradeConfig = parsed;
        ItemConfigEventManager->AddSuccessEvent(config);
    } catch (const Engine::Error& refused) {
        CurrentCharacterUpgradeConfig = DefaultGridConfig->CharacterUpgradeConfig;
        ItemConfigEventManager->AddRefusedEvent(config, refused);
    }
    // Runs after success and refusal alike, because the preset levels come from whichever config
    // is now in use.
    InitCharacterPowerLevels();
}

void CharacterManager::UpdateItemConfigToDefault(const std::string&) {
    CurrentCharacterUpgradeConfig = DefaultGridConfig->CharacterUpgradeConfig;
    InitCharacterPowerLevels();
}

// The tracks belong to the config in use, which the next item table may replace, so the reference
// should be used at once and not stored.
const std::vector<CharacterUpgradeTrack>& CharacterManager::TracksOf(const std::string& characterId) const {
    return Need(CurrentCharacterUpgradeConfig).GetUpgradeTracksById(characterId);
}

const std::vector<const Customization*>& CharacterManager::AllCharacters() const {
    return CustomizationsManager->Item(CustomizationType::Character).Customizations;
}

void CharacterManager::InitCharacterPowerLevels() {
    for (const Customization* character : AllCharacters()) {
        for (const CharacterUpgradeTrack& track : TracksOf(character->Id)) {
            // Levels are only ever raised here: with a preset level of 2, a stored 0 becomes 2 and
            // a stored 5 stays. Running it again changes nothing, which lets it follow each config
            // change and each restore.
            if (GetPowerLevel(character->Id, track.Currency) < track.PresetLevel())
                SetPowerLevel(character->Id, track.Currency, track.PresetLevel());
        }
    }
}

// The index is the distance from the first of PowerTypes in the enum, and power levels are stored
// under it. Reordering the enum or changing that first entry would make stored levels be read as
// those of another power.
int CharacterManager::GetTrackIndexForPowerType(CurrencyType powerType) {
    Assert::IsTrue(powerType != CurrencyType::Vault, "Unable to map currency to track index: {0}",
                   Engine::EnumName(CurrencyType::Vault));
    return static_cast<int>(powerType) - static_cast<int>(PowerTypes.front());
}

int CharacterManager::GetPowerLevel(int customizationIndex, int trackIndex) const {
    return CustomizationsManager->GetCustomizationElementLevel(CustomizationType::Character, customizationIndex,
                                                               trackIndex);
}

int CharacterManager::GetPowerLevel(const std::string& characterId, CurrencyType powerType) const {
    // The lookup throws for an id that is not in the catalogue, so both this and SetPowerLevel
    // need a known character.
    return GetPowerLevel(GetCharacterCustomization(characterId)->CustomizationIndex,
                         GetTrackIndexForPowerType(powerType));
}

void CharacterManager::SetPowerLevel(const std::string& characterId, CurrencyType powerType, int level) {
    const int index = GetCharacterCustomization(characterId)->CustomizationIndex;
    CustomizationsManager->SetCustomizationElementLevel(CustomizationType::Character, index,
                                                        GetTrackIndexForPowerType(powerType), level);
}

int CharacterManager::GetSelectedCharacterPowerLevel(CurrencyType powerType) const {
    return GetPowerLevel(GetSelectedCharacterId(), powerType);
}

// The maximum level is the number of prices, free levels included: 0, 0, 60, 90 gives 4. A
// character without this power has a maximum of 0, which other methods use as the sign that there
// is no track.
int CharacterManager::GetMaxPowerLevel(const std::string& characterId, CurrencyType currencyType) const {
    const auto& tracks = TracksOf(characterId);
    const auto track = std::ranges::find(tracks, currencyType, &CharacterUpgradeTrack::Currency);
    return track == tracks.end() ? 0 : static_cast<int>(track->UpgradePrices.size());
}

int CharacterManager::GetMaxPowerLevel(CurrencyType currencyType) const {
    return GetMaxPowerLevel(GetSelectedCharacterId(), currencyType);
}

int CharacterManager::GetPowerPrice(const std::string& characterId, CurrencyType currencyType, int level) const {
    const int levels = GetMaxPowerLevel(characterId, currencyType);
    if (levels == 0) return NoPrice;
    // A level past the end gets the last price: with 4 prices, level 4 and above read index 3. The
    // result therefore does not show whether a next level exists; NextPowerPrice does.
    return CurrentCharacterUpgradeConfig->GetUpgradeTrackLevelPriceById(characterId, currencyType,
                                                                        std::min(level, levels - 1));
}

int CharacterManager::GetPowerPrice(CurrencyType currencyType, int level) const {
    return GetPowerPrice(GetSelectedCharacterId(), currencyType, level);
}

// The current level is the index of the price for the next one. With prices of 0, 0, 60, 90, a
// character at level 2 pays 60 to reach level 3, and one at level 4 has nothing left to buy.
std::optional<int> CharacterManager::NextPowerPrice(const std::string& characterId, CurrencyType powerType) const {
    const int level = GetPowerLevel(characterId, powerType);
    if (level >= GetMaxPowerLevel(characterId, powerType)) return std::nullopt;
    return GetPowerPrice(characterId, powerType, level);
}

CurrencyAccount& CharacterManager::AccountFor(CurrencyType powerType) const {
    return *CurrencyManager->CurrencyState()->GetAccount(BrskCurrencyManager::GetCurrencyId(powerType));
}

bool CharacterManager::CanAffordNextLevel(const std::string& characterId, CurrencyType powerType) const {
    const std::optional<int> price = NextPowerPrice(characterId, powerType);
    // An empty price means that the power is at its maximum, which counts as not affordable
    // whatever the balance. A balance equal to the price is enough.
    return price && AccountFor(powerType).Balance >= *price;
}

// Returns null once the upgrade is done, and otherwise the data for converting currency, in which
// case neither the level nor the balance has changed. The level and the price are read first
// because the charge and the events need the values from before the upgrade.
std::shared_ptr<CurrencyConversionData> CharacterManager::TryPowerUpgrade(const Ref<CharacterInstance>& character,
                                                                          CurrencyType currencyType,
                                                                          CharacterUpgradeType upgradeType) {
    const std::string& id = character->GetCustomization().Id;
    CurrencyAccount& account = AccountFor(currencyType);
    const int level = GetPowerLevel(id, currencyType);
    const int price = NextPowerPrice(id, currencyType).value_or(0);
    const bool isPaid = upgradeType == CharacterUpgradeType::Currency;

    // Only a paid upgrade can fall short. With a price of 60 and a balance of 45, 15 are missing:
    // after the tutorial the caller is handed that amount to convert, and during it the 15 are
    // granted and the purchase goes on.
    if (const int missing = price - account.Balance; isPaid && missing > 0) {
        if (TutorialManager->IsCharacterTutorialDone())
            return std::make_shared<CurrencyConversionData>(account.Id, missing, GetSelectedCharacterId(),
                                                            GetTrackIndexForPowerType(currencyType), level,
                                                            CurrencyView::None, nullptr);
        CurrencyManager->GotFreeCurrency(account, missing, "free_magnet_for_tutorial");
    }

    SetPowerLevel(id, currencyType, level + 1);
    ++PersistenceManager->UserEntity()->NumOfPowerUpgrades;
    if (isPaid) {
        CurrencyManager->TakeCurrency(account, price, "character", std::to_string(level + 1), id);
        PersistenceManager->Save(PersistenceType::Disk);
    }
    // Has to come after SetPowerLevel, since IsCharacterUpgradedToMax reads the stored level and
    // would otherwise miss that this upgrade was the last one.
    SharedEventsManager->AddEventUpgradeCharacter(id, currencyType, level + 1, IsCharacterUpgradedToMax(id),
                                                  isPaid ? Json::Text() : "video");
    return nullptr;
}

bool CharacterManager::IsCharacterUpgradedToMax(const std::string& characterId) const {
    const std::string& id = characterId.empty() ? GetSelectedCharacterId() : characterId;
    // An empty id stands for the selected character. A single track with a next price is enough
    // for false, and a character with no tracks at all counts as fully upgraded.
    return std::ranges::none_of(TracksOf(id),
                                [&](const auto& track) { return NextPowerPrice(id, track.Currency).has_value(); });
}

std::optional<UpgradeTrack>
CharacterManager::GetVideoUpgradeableTrackForCurrentCharacter(bool selectedCharacter) const {
    if (!VideoClipManager->CanShowVideoForReward() || !TutorialManager->IsCharacterTutorialDone() ||
        !AppPlugin::IsNetworkAvailable())
        return std::nullopt;

    // Selected and centred can be different characters, as the centred one is whichever the
    // selection screen currently shows in the middle.
    const std::string id = selectedCharacter ? GetSelectedCharacterId() : GetCenterCharacterId();
    std::vector<UpgradeTrack> candidates;
    for (const CurrencyType power : PowerTypes) {
        // Powers at their maximum have no next price and are left out, so the list handed on can
        // be empty.
        if (const auto price = NextPowerPrice(id, power))
            candidates.push_back({GetTrackIndexForPowerType(power), power, *price, GetPowerLevel(id, power)});
    }
    return WatchVideoManager->GetCharacterUpgradeableTrackByWatchingVideo(std::move(candidates));
}

// Tracks are tried in the order of the config, and the account of the first affordable power is
// returned, not that of the cheapest. Null means that no power can be upgraded now.
const CurrencyAccount* CharacterManager::HasEnoughCurrencyForAnyUpgradeForCharacter(const std::string& characterId,
                                                                                    int) const {
    for (const CharacterUpgradeTrack& track : TracksOf(characterId)) {
        if (CanAffordNextLevel(characterId, track.Currency)) return &AccountFor(track.Currency);
    }
    return nullptr;
}

bool CharacterManager::CanAnyCharacterBeUpgradeableForCurrency(CurrencyType currencyType) const {
    return std::ranges::any_of(AllCharacters(), [&](const Customization* character) {
        // Characters without this power are ruled out first, then locked ones, so a balance that
        // would cover a locked character's upgrade does not count.
        const bool hasTrack = GetMaxPowerLevel(character->Id, currencyType) > 0;
        return hasTrack && IsCharacterUnlocked(character->Id) && CanAffordNextLevel(character->Id, currencyType);
    });
}

int CharacterManager::NumberOfAllCharacterUpgrades() const {
    int count = 0;
    for (const Customization* character : AllCharacters()) {
        for (const CharacterUpgradeTrack& track : TracksOf(character->Id))
            count += GetPowerLevel(character->Id, track.Currency) - track.PresetLevel();
    }
    return count;
}

void CharacterManager::AdjustBalanceOfMagnetsForTutorial() {
    if (TutorialManager->IsCharacterTutorialDone()) return;
    CurrencyAccount& magnets = AccountFor(CurrencyType::Magnet);
    // Credits just enough for the next level: a price of 60 and a balance of 45 give 15. At the
    // maximum level the price counts as 0, so nothing is credited to a balance of 0 or more.
    const int missing = NextPowerPrice(GetSelectedCharacterId(), CurrencyType::Magnet).value_or(0) - magnets.Balance;
    if (missing > 0) magnets.Credit(missing);
}

void CharacterManager::TrackUpgradeVideoButtonOffer(const std::string& eventId, CurrencyType powerType,
                                                    std::optional<bool> gotReward, bool forceActive,
                                                    const std::string& failReason, const std::string& providerId,
                                                    const std::string& screenId) {
    const std::string id = GetCenterCharacterId();
    JSONClass data;
    data["characterId"] = id;
    // With no character in the centre the id is empty and names nothing to look up, so the price
    // is sent as 0. A power at its maximum is also sent as 0.
    data["upgradePrice"] = id.empty() ? 0 : NextPowerPrice(id, powerType).value_or(0);
    data["currency"] = BrskCurrencyManager::GetCurrencyId(powerType);
    // Reasons, providers and screens that are not known are left out of the event instead of being
    // sent as empty strings.
    if (!failReason.empty()) data["failReason"] = failReason;
    if (!providerId.empty()) data["providerId"] = providerId;
    if (!screenId.empty()) data["screenId"] = screenId;
    SharedEventsManager->AddVideoOfferEvent(eventId, "upgrade-character", {}, gotReward, {}, data, forceActive);
}

} // namespace Korvalen::Brisklane
