/*
 * Keeps the list of collectable rides, with price, order and state, and the ride that is selected.
 * The list is built from the catalogue; a section from the backend may replace its prices and
 * order, but is taken up only at home or while there is no game state. Ownership lives in the
 * customizations manager, and the states in the entries are a copy that SetTransportsState
 * refreshes after each change of list, selection or ownership. Watched videos, the entry point's
 * flag, the enter number and the section's hash are kept in the preferences. Init must run before
 * the rest, since it sets the selected ride and the None entry.
 */
#include "meta/collection/TransportMetaCollectionManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "character/model/CharacterInstance.h"
#include "character/props/CharacterPropsController.h"
#include "config/GameBackendConfiguration.h"
#include "data/common/CachedSprite.h"
#include "engine/core/math/Hash.h"
#include "flow/BrskGameStateManager.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "meta/EventSources.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/TransportMetaCollectionBqEvents.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"

#include <cctype>

namespace Korvalen::Brisklane {

namespace {

using Entry = TransportMetaCollectionTransportConfig;
using Entries = TransportMetaCollectionManager::Entries;
using State = TransportMetaCollectionTransportState;

// Texts already, since home asks for them every frame.
const std::string UnlockedKey = "TransportMetaCollectionManager.Unlocked";
const std::string EnterNumberKey = "TransportMetaCollectionManager.EnterNumber";
// Holds the hash of the section last taken up, so that a changed section is noticed across
// restarts too.
constexpr const char* ConfigHashKey = "TransportMetaCollectionManager.ConfigHash";
constexpr const char* WatchedVideosKey = "TransportMetaCollectionManager.WatchedVideosPerTransport";
constexpr int RunsUntilEntryPoint = 2;

std::shared_ptr<Entry> GetTransportConfig(const TransportData& transport) {
    const auto entry = std::make_shared<Entry>();
    entry->Id = transport.Customization.Id;
    // A ride that is not locked from the start keeps an empty currency id, which
    // IsNotificationAllowed reads as having no account to pay from.
    if (transport.Customization.IsLocked)
        entry->PriceCurrencyId = BrskCurrencyManager::GetCurrencyId(transport.PriceCurrency);
    entry->Price = transport.Price;
    entry->TransportType = transport.TransportType;
    entry->CustomizationIndex = transport.Customization.CustomizationIndex;
    entry->IsPremium = transport.IsPremium;
    entry->LocalizationKey = transport.LocalizationKey;
    return entry;
}

// Makes new entries at each call. The parser overwrites prices in its own set, so the built-in
// collection stays as it was and can come back into force.
Entries DefaultEntries(const TransportCustomizationList& catalogue) {
    Entries entries;
    for (const TransportData* transport : catalogue.List) entries.push_back(GetTransportConfig(*transport));
    return entries;
}

/// Tells that the videos watched towards a ride were set back, once: what is kept is saved in the damaged one's place.
void SetBackWatchedVideos(Enterprise::IPreferences& preferences, const std::map<std::string, int>& kept,
                          std::string_view why) {
    Enterprise::SavedDataDamage::Report(WatchedVideosKey, why);
    // An empty map is not written but removed: WatchedVideosPerTransport takes a stored map
    // without rides for damage and would report it again at the next read.
    if (kept.empty())
        preferences.Remove(WatchedVideosKey);
    else
        preferences.Set(WatchedVideosKey, Json::Serialize(kept));
    preferences.Save();
}

// The pointer is borrowed from the list and lasts as long as an owner of the entry does. The
// parser also uses it as the ride's identity in its sets.
Entry* Find(const Entries& entries, const std::string& id) {
    const auto found = std::ranges::find(entries, id, &Entry::Id);
    return found != entries.end() ? found->get() : nullptr;
}

void Sort(Entries& entries) {
    std::ranges::sort(entries, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

/// "red_bike" gives "RedBike".
std::string SpriteNameOf(const std::string& id) {
    std::string name;
    bool startsWord = true;
    // The letters are read as unsigned because std::toupper is undefined for negative values other
    // than EOF, which a plain char above 127 can give.
    for (const unsigned char letter : id) {
        if (letter != '_') name += static_cast<char>(startsWord ? std::toupper(letter) : letter);
        // An underscore is dropped and raises the next letter, so a leading or doubled one leaves
        // no trace: "_red__bike" gives "RedBike" as well.
        startsWord = letter == '_';
    }
    return name;
}

} // namespace

// The order matters: the default list must exist before the saved selection marks its entry, and
// both must be there before a backend section is taken up. The state listener is removed before it
// is added, so that a second Init does not leave it registered twice.
void TransportMetaCollectionManager::Init() {
    SetNoTransportData();
    SetDefaultTransportsConfiguration();
    LoadSavedSelectedTransport();
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this,
                                                                        &TransportMetaCollectionManager::OnGridUpdate);
    GameStateManager->OnStateExit.Remove(this, &TransportMetaCollectionManager::StateExit);
    GameStateManager->OnStateExit.Add(this, &TransportMetaCollectionManager::StateExit);
}

// The None entry stands in for the previous ride in the select event when there was none, so a
// catalogue without it stops the start with an error.
void TransportMetaCollectionManager::SetNoTransportData() {
    const auto& catalogue = TransportCustomizationList->List;
    const auto found = std::ranges::find(catalogue, TransportType::None, &TransportData::TransportType);
    if (found == catalogue.end())
        throw Engine::Error(
            "Could not find no transport config. Please check if at least one transport with type None is defined");
    NoTransportData = *found;
}

void TransportMetaCollectionManager::SetDefaultTransportsConfiguration() {
    _defaultTransports = DefaultEntries(*TransportCustomizationList);
    Sort(_defaultTransports);
    // On the first Init no ride is selected yet, so this pass marks rides as locked or unlocked
    // only; LoadSavedSelectedTransport then marks the selected one.
    SetTransportsState();
}

void TransportMetaCollectionManager::LoadSavedSelectedTransport() {
    // Passing false keeps a restored choice from being reported as a new selection and from being
    // saved again.
    SetSelectedTransport(Need(CustomizationsManager->GetSelected(CustomizationType::Transport)).Id, false);
    CharacterManager->SelectedCharacter->CharacterPropsController()->TrySetSkin(SelectedTransport.Get(), false);
}

// Configuration

void TransportMetaCollectionManager::OnGridUpdate(const GameBackendConfiguration& configuration) {
    // The section is only remembered here. Without a ConfigKv it becomes null, which leads back to
    // the built-in collection once TrySetConfig gets past its state check.
    _cachedBackendConfig =
        configuration.ConfigKv ? configuration.ConfigKv->TransportMetaCollectionBackendConfig : nullptr;
    TrySetConfig(GameStateManager ? GameStateManager->CurrentState() : nullptr);
}

void TransportMetaCollectionManager::TrySetConfig(const BaseGameState* gameState) {
    // Prices do not change away from home. StateExit passes in the state being entered, so a
    // section that arrived during a run is taken up on the way home; a null state does not hold it
    // back.
    if (gameState && !gameState->IsHome()) return;
    // A section in force reads the same at every return home: read once, what it refuses is told of once.
    if (_config && _cachedBackendConfig && _cachedBackendConfig == _sectionRead) return;
    _sectionRead = _cachedBackendConfig;
    auto parsed = _cachedBackendConfig ? TryParseBackendConfiguration(*_cachedBackendConfig) : std::nullopt;
    // Without a readable section the built-in list returns, but the stored hash and video counts
    // stay. If the same section comes back later, its hash still matches and the counts go on.
    if (!parsed) return SetConfig(std::nullopt);

    // Videos were counted towards the requirements of the old section, so a changed one drops
    // them. Its hash is saved with that, or the counts would be dropped again at the next start.
    const bool hasChanged = parsed->Hash != Preferences->GetInt(ConfigHashKey);
    if (hasChanged) {
        ResetPreferences();
        Preferences->Set(ConfigHashKey, parsed->Hash);
        Preferences->Save();
    }
    // After a restart the hash matches but no configuration is in force yet, so it is set without
    // a reset. If one is in force and the hash is equal, the present entries stay.
    if (hasChanged || !_config) SetConfig(std::move(parsed));
}

void TransportMetaCollectionManager::SetConfig(std::optional<TransportMetaCollectionConfig> newConfig) {
    _config = std::move(newConfig);
    // The new entries carry no ownership from the old ones, so their states have to be worked out
    // before anybody reads the list.
    SetTransportsState();
}

std::optional<TransportMetaCollectionConfig>
TransportMetaCollectionManager::TryParseBackendConfiguration(const BackendSection& section) const {
    if (!section.TransportsConfigurations) return std::nullopt;
    // Starting from the built-in entries lets a ride that the section leaves out, or whose offer
    // is refused, keep its built-in price.
    Entries entries = DefaultEntries(*TransportCustomizationList);

    // Each ride is read alone: a server that lists a ride this game lacks, one twice, or one priced in a currency that
    // it has no account of costs that ride alone, told of, and every other ride keeps its price.
    std::set<const Entry*> priced;
    const auto& offers = *section.TransportsConfigurations;
    for (std::size_t index = 0; index < offers.size(); ++index) {
        const auto& offer = offers[index];
        try {
            const std::string id = offer.Id.value_or("");
            Entry* entry = Find(entries, id);
            Outside::Known(entry != nullptr, "The ride", id);
            // Only accepted offers are in the set, so a ride whose first listing was refused can
            // still be priced by a later one.
            if (priced.contains(entry)) throw Outside::RefusedError("the ride {:?} is listed before", id);
            const std::string currency = offer.PriceCurrencyId.value_or("");
            // A ride that is bought takes its price from an account: one priced without a currency could be tapped
            // but never paid for.
            if (offer.VideosRequired < 1 && offer.Price >= 1 && currency.empty())
                throw Outside::RefusedError(R"(the ride {:?} names no currency ("pCT") for its price of {})", id,
                                            offer.Price);
            if (offer.VideosRequired < 1 && !currency.empty())
                Outside::Known(BrskCurrencyManager::IsValidCurrency(currency), "The currency", currency);
            // Nothing is written to the entry until the checks are through, so a refused offer
            // cannot leave it half changed.
            priced.insert(entry);
            entry->PriceCurrencyId = currency;
            entry->Price = offer.Price;
            entry->VideosRequired = offer.VideosRequired;
        } catch (const Outside::RefusedError& refused) {
            Outside::Refuse(fmt::format(R"(The ride "ckv"."tMCC"."tCs"[{}])", index), refused);
        }
    }

    // The counter moves on accepted rides alone, so refused ids leave no gap: "a", an unknown id
    // and "b" give a the order 0 and b the order 1.
    int order = 0;
    std::set<const Entry*> ordered;
    const auto& listed = Json::OrEmpty(section.TransportsOrder);
    for (std::size_t index = 0; index < listed.size(); ++index) {
        try {
            Entry* entry = Find(entries, listed[index]);
            Outside::Known(entry != nullptr, "The ride", listed[index]);
            // The insertion fails for a ride already in the set, so its first place in the list
            // counts.
            if (!ordered.insert(entry).second)
                throw Outside::RefusedError("the ride {:?} is listed before", listed[index]);
            entry->Order = order++;
        } catch (const Outside::RefusedError& refused) {
            Outside::Refuse(fmt::format(R"(The ride "ckv"."tMCC"."tO"[{}])", index), refused);
        }
    }
    Sort(entries);
    // The hash covers the section as received, with refused offers and the order included. A new
    // order alone therefore also resets the watched videos.
    return TransportMetaCollectionConfig{Engine::StableHash(Json::Serialize(section)), std::move(entries)};
}

// Works out each entry's state anew from the customizations and the selection, in whichever list
// is in force. It has to run after each change of these, since the counts and the notification
// read the states and not the customizations.
void TransportMetaCollectionManager::SetTransportsState() {
    IsAnyTransportUnlocked = false;
    for (const auto& entry : Transports()) {
        entry->State = IsTransportUnlocked(entry->Id) ? State::Unlocked : State::Locked;
        // The selected ride overrides the plain unlocked state and so falls out of the flag below:
        // a player who owns one ride and has it selected has no other unlocked.
        if (SelectedTransport && SelectedTransport->Customization.Id == entry->Id) entry->State = State::Selected;
        if (entry->TransportType != TransportType::None && entry->State == State::Unlocked)
            IsAnyTransportUnlocked = true;
    }
}

// Owning and selecting

void TransportMetaCollectionManager::SetSelectedTransport(const std::string& transportId, bool shouldSaveState) {
    // The old choice is taken out in the same step, as the select event needs both. The states are
    // worked out after this, or the old ride would stay marked as selected.
    const Dep<TransportData> previous =
        std::exchange(SelectedTransport, TransportCustomizationList->GetById(transportId));
    SetTransportsState();
    RunnerReskinManager->UpdateReskinsAvailability();
    if (!shouldSaveState) return;

    // The previous ride can be missing when nothing was selected before; the None entry is then
    // reported in its place.
    TransportMetaCollectionBqEvents::AddSelectEvent(previous ? *previous : *NoTransportData, *SelectedTransport);
    // Going back to no ride clears the flag instead of setting it.
    HasSelectedNewTransport = SelectedTransport->TransportType != TransportType::None;
    CustomizationsManager->SelectCustomization(CustomizationType::Transport, transportId);
    PersistenceManager->Save(PersistenceType::Disk);
}

// NumberOfTransportUnlocks on the record rises with each call and is separate from the method of
// that name, which counts owned entries. A ride should therefore be unlocked once.
void TransportMetaCollectionManager::UnlockTransport(const std::string& transportId) {
    // Counted first, because the unlock saves the record.
    ++PersistenceManager->UserEntity()->NumberOfTransportUnlocks;
    CustomizationsManager->UnlockCustomization(CustomizationType::Transport, transportId);
    SetTransportsState();
}

// The id must be in the catalogue, since the result of the lookup is used at once.
// CheckTransportExists tests an id without that condition.
bool TransportMetaCollectionManager::IsTransportUnlocked(const std::string& transportId) const {
    return CustomizationsManager->IsUnlocked(CustomizationType::Transport,
                                             &TransportCustomizationList->GetById(transportId)->Customization);
}

bool TransportMetaCollectionManager::CheckTransportExists(const std::string& transportId) const {
    return TransportCustomizationList->TryGetById(transportId) != nullptr;
}

int TransportMetaCollectionManager::NumberOfTransportUnlocks() const {
    // Whatever is not locked counts, the selected ride included: two unlocked rides and a selected
    // one make 3, while the None entry is left out.
    const auto isOwned = [](const auto& entry) {
        return entry->TransportType != TransportType::None && entry->State != State::Locked;
    };
    return static_cast<int>(std::ranges::count_if(Transports(), isOwned));
}

// True if the entry point is open and some locked ride could be had now for plain currency.
// Premium rides and those earned with videos do not count.
bool TransportMetaCollectionManager::IsNotificationAllowed() const {
    const auto isAffordable = [this](const auto& entry) {
        if (entry->TransportType == TransportType::None || entry->State != State::Locked) return false;
        if (entry->IsPremium || entry->IsVideo()) return false;
        if (entry->PriceCurrencyId.empty()) return entry->Price < 1;
        // The difference is read as what is still missing: 0, for a balance that matches the price
        // exactly, is enough, while 1 is not.
        return CurrencyManager->GetCurrencyAmountDifference(entry->PriceCurrencyId, entry->Price) < 1;
    };
    return IsEntryPointUnlocked() && std::ranges::any_of(Transports(), isAffordable);
}

std::string TransportMetaCollectionManager::GetTransportLocalizationKey(const std::string& transportId) const {
    const Entry* entry = Find(Transports(), transportId);
    return entry ? entry->LocalizationKey : "";
}

std::shared_ptr<CachedSprite>
TransportMetaCollectionManager::GetSpriteForTransport(const std::string& transportId) const {
    // "red_bike" leads to "UI/RewardTransport/RedBike_UI_TEX". The path follows from the id alone
    // and the id is not looked up in the catalogue.
    return std::make_shared<CachedSprite>(fmt::format("UI/RewardTransport/{}_UI_TEX", SpriteNameOf(transportId)));
}

// The entry point

void TransportMetaCollectionManager::TryUnlock() {
    // The early return for an open entry point keeps the unlock event from being sent again at
    // later calls.
    if (IsEntryPointUnlocked() || !TutorialManager->IsCharacterTutorialDone()) return;
    const bool hasRunEnough = TutorialManager->AreInitialTutorialsDone() &&
                              TutorialManager->NumberOfRunsSinceVaultTutorialCompleted() >= RunsUntilEntryPoint;
    // Too few runs do not matter to a player who already owns a ride that is not selected; the
    // character tutorial has to be done in either case.
    if (!hasRunEnough && !IsAnyTransportUnlocked) return;

    Preferences->Set(UnlockedKey, true);
    Preferences->Save();
    TransportMetaCollectionBqEvents::AddUnlockEvent(PersistenceManager->UserEntity()->Multiplier);
}

bool TransportMetaCollectionManager::IsEntryPointUnlocked() const {
    return Preferences->GetBool(UnlockedKey);
}

int TransportMetaCollectionManager::EnterNumber() const {
    return Preferences->GetInt(EnterNumberKey);
}

void TransportMetaCollectionManager::SetEnterNumber(int number) {
    Preferences->Set(EnterNumberKey, number);
    Preferences->Save();
}

// Videos

std::map<std::string, int> TransportMetaCollectionManager::WatchedVideosPerTransport() const {
    const std::string stored = Preferences->GetString(WatchedVideosKey);
    if (stored.empty()) return {};
    // Reading passes over single damaged counts without throwing, so the number of refusals before
    // and after shows whether any was met.
    const std::size_t refusals = Enterprise::Outside::RefusalsMet();
    std::map<std::string, int> watched;
    try {
        watched = Json::ReadKept<std::map<std::string, int>>(stored, "The stored videos watched per ride");
    } catch (const Engine::FormatError& error) {
        // None can be read: every ride's count starts again.
        SetBackWatchedVideos(*Preferences, watched, error.what());
        return watched;
    }
    // A count that could not be read, or one below none, starts again for its ride alone; the others are kept.
    const auto belowNone = std::erase_if(watched, [](const auto& ride) { return ride.second < 0; });
    // The game saves a ride's count with its first video and never saves none, so that none saved is damage too.
    if (watched.empty() || belowNone > 0 || Enterprise::Outside::RefusalsMet() != refusals)
        SetBackWatchedVideos(*Preferences, watched,
                             "the videos watched towards a ride whose count could not be read start again");
    return watched;
}

int TransportMetaCollectionManager::HandleWatchVideoForTransport(const std::string& transportId) {
    auto watched = WatchedVideosPerTransport();
    // A ride without a count starts from 0 in the map, so its first video gives 1.
    const int count = ++watched[transportId];
    Preferences->Set(WatchedVideosKey, Json::Serialize(watched));
    Preferences->Save();
    return count;
}

int TransportMetaCollectionManager::GetWatchedVideosForTransport(const std::string& transportId) const {
    // A ride without videos gives 0. The entry that the lookup adds is in a temporary map and is
    // not saved.
    return WatchedVideosPerTransport()[transportId];
}

// Removes the video counts alone; the entry point's flag, the enter number and the hash stay.
void TransportMetaCollectionManager::ResetPreferences() {
    Preferences->Remove(WatchedVideosKey);
    Preferences->Save();
}

} // namespace Korvalen::Brisklane
