/*
 * Keeps track of which yard the player is on, which yards are unlocked and which are to be
 * fetched. Unlocks are held by `CustomizationsManager` under the yard's id, so each question by
 * index first turns the index into list data. `Init` picks the selected yard, then takes in the
 * backend configuration, which can bring prices and further unlocks. It has to run before anything
 * that reads the current yard, because the index starts at -1 and `GetYardData` throws for that.
 * What a finished yard brings is written in that yard's own data, so unlocking a yard goes through
 * the one before it.
 */
#include "meta/collection/YardManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "character/model/CharacterInstance.h"
#include "config/GameBackendConfiguration.h"
#include "data/shop/IapPacks.h"
#include "foundation/localization/L10n.h"
#include "foundation/util/ActLedger.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/Character3DManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/YardLoader.h"
#include "meta/shop/PurchaseHelper.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/analytics/AppsflyerPlugin.h"

#include <limits>

namespace Korvalen::Brisklane {

YardManager::YardManager() {
    Configuration.NumberOfUpgradesLeftForAutomaticDownload = 4;
    // The language is asked for only once localization is up. In any other case the index is the
    // largest int, which no place in the list reaches.
    const bool simulatesDownloads = L10n::IsLocalizationManagerInitialised() && L10n::IsLanguage("pt");
    Configuration.FirstFakeDownloadableYardIndex = simulatesDownloads ? 2 : std::numeric_limits<int>::max();
}

void YardManager::Init() {
    DownloadAllUnlockedYards();
    // One empty slot for each yard, since the controllers are looked up by yard index.
    YardControllers.assign(YardListCount(), nullptr);
    SelectYardWhichWasSelectedInPreviousSession();
    GridDispatcher->AddItemConfigListenerAndUpdate(this, "QV_YARD_ADDONS");
    ReadSpendingCounters();
    // Removing before adding keeps a repeated `Init` from leaving the handler registered twice.
    YardLoader->OnYardLoaded.Remove(this, &YardManager::OnYardLoaded);
    YardLoader->OnYardLoaded.Add(this, &YardManager::OnYardLoaded);
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &YardManager::OnGridUpdate);
    // The configuration may have unlocked more.
    DownloadAllUnlockedYards();
    CheckCorrectCharacterUnlocks();
}

void YardManager::Restore() {
    // Goes first because the selection below overwrites `CurrentSelectedIndex`.
    UnloadCurrentlySelectedYard();
    SelectYardWhichWasSelectedInPreviousSession();
    DownloadAllUnlockedYards();
    CheckCorrectCharacterUnlocks();
}

// Both flags fall back to false when the game's section is absent, while the prices stay as they
// were unless a new list comes. Unlocks are only added: an id that has gone from the lists locks
// nothing again.
void YardManager::OnGridUpdate(const GameBackendConfiguration& configuration) {
    if (!BackendConfigurationManager->Ready()) return;
    const auto game = configuration.Ext ? configuration.Ext->GameConfig : nullptr;
    YardUnlockScreenEnabled = game && game->YardUnlockScreenEnabled;
    UnlockYardWithIap = game && game->UnlockYardWithIap;

    if (configuration.Ext && configuration.Ext->BuildAndUnlockPrices) {
        UnlockBuildPrices.clear();
        const auto& entries = *configuration.Ext->BuildAndUnlockPrices;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const auto& entry = entries[index];
            if (!entry.Id) continue;
            // A price of a pack that this game does not sell, as of a newer game's, prices nothing: it is told of.
            // The characters sold for bars or dynamite keep their packs in their own list, not in the store's.
            if (!IapPacks->FindFromId(*entry.Id) && !CharacterManager->CharacterList->GetByIapId(*entry.Id)) {
                if (RefusedPriceIds.insert(*entry.Id).second)
                    Enterprise::Outside::Refuse(
                        fmt::format(R"(The shop items' prices "iC"[{}])", index),
                        Enterprise::Outside::RefusedError("{:?} is no pack of the game's",
                                                          Enterprise::Outside::Shown(*entry.Id)));
                continue;
            }
            // `emplace` leaves an existing key alone, so of two entries with the same id the first
            // one sets the price.
            UnlockBuildPrices.emplace(*entry.Id, entry.Price);
        }
    }
    if (game && game->UnlockCharactersList) {
        for (const std::string& id : *game->UnlockCharactersList) {
            if (CharacterManager->CharacterCustomizationExists(id) && !CustomizationsManager->IsCharacterUnlocked(id))
                CustomizationsManager->UnlockCustomization(CustomizationType::Character, id);
        }
    }
    if (game && game->UnlockYardsList) UnlockListedYards(*game->UnlockYardsList);
}

void YardManager::UnlockListedYards(const std::vector<std::string>& yardIds) {
    for (const std::string& id : yardIds) {
        const int index = GetYardIndexFromId(id);
        // An id that this game's list does not hold gives -1 and is passed over. Skipping unlocked
        // yards also keeps the event from being raised again with each configuration.
        if (index < 0 || IsYardUnlocked(index)) continue;
        CustomizationsManager->UnlockCustomization(CustomizationType::Yard, id);
        if (index == CurrentSelectedIndex) OnYardUnlocked.Raise(&CurrentYardData());
    }
}

// Ids and selection

const YardData& YardManager::GetYardData(int index) const {
    if (index < 0 || index >= YardListCount()) throw Engine::OutOfRangeError("Yard with index: {} is null", index);
    return Need(YardList->List[index]);
}

int YardManager::GetYardIndexFromId(std::string_view id) const {
    for (int index = 0; index < YardListCount(); ++index) {
        if (GetYardIdFromIndex(index) == id) return index;
    }
    return -1;
}

const std::string& YardManager::GetYardId(const YardData& yardData) const {
    // Compares addresses, not ids: the argument must be the list's own object, and a copy of it
    // throws.
    if (std::ranges::count(YardList->List, &yardData) == 0)
        throw Engine::ArgumentError("Unable to find id for yardData: {}", yardData.Name);
    return yardData.Customization.Id;
}

// Throws for an index outside the list, unlike `IsYardUnlocked`, because the yard's data is read
// first. Special yards are refused even when unlocked, so they are neither saved nor restored as
// the selection.
bool YardManager::CanSelectYard(int index) const {
    const YardData& yard = GetYardData(index);
    if (IsSpecialYardId(yard.Customization.Id) || !IsYardUnlocked(index)) return false;
    return YardLoader->IsYardDownloaded(yard) || YardLoader->IsYardCached(yard);
}

// A saved id that is no longer in the list gives -1, which is raised to 0 because `CanSelectYard`
// would throw for it. If the saved yard cannot be selected, the newest selectable one takes its
// place.
void YardManager::SelectYardWhichWasSelectedInPreviousSession() {
    const int saved =
        std::max(GetYardIndexFromId(Need(CustomizationsManager->GetSelected(CustomizationType::Yard)).Id), 0);
    CurrentSelectedIndex = CanSelectYard(saved) ? saved : NewestYardIndex();
}

// On a yard that cannot be selected nothing is written, so the record keeps the earlier choice.
void YardManager::SaveCurrentSelectedIndex() {
    if (CanSelectYard(CurrentSelectedIndex))
        CustomizationsManager->SelectCustomization(CustomizationType::Yard, CurrentYardId());
}

// Walks back from the end of the list and stops at 0 without testing it, so the first yard is the
// answer even when it cannot be selected. With five yards, 0 to 2 unlocked but only 0 and 1
// downloaded or cached, the result is 1.
int YardManager::NewestYardIndex() const {
    int index = YardListCount() - 1;
    while (index > 0 && !CanSelectYard(index)) --index;
    return index;
}

// Asks only for the unlock, not for the download: in the example of `NewestYardIndex` this gives
// 2. Special yards and the coming-soon entry are stepped over.
int YardManager::HighestUnlockedYardIndex() const {
    int index = YardListCount() - 1;
    while (index > 0 && !(IsProgressionYardId(GetYardIdFromIndex(index)) && IsYardUnlocked(index))) --index;
    return index;
}

std::string YardManager::GetHighestUnlockedYardId() const {
    const int index = HighestUnlockedYardIndex();
    // The walk may have ended at 0 without a test, so the unlock is checked here once more.
    return IsYardUnlocked(index) ? GetYardIdFromIndex(index) : std::string(OrrinYardId);
}

// Unlocking

bool YardManager::IsYardUnlocked(int index) const {
    // The range check comes first, so an index outside the list counts as locked instead of
    // throwing. Callers rely on this when they pass -1 for an unknown id or look one past the
    // current yard.
    return index >= 0 && index < YardListCount() &&
           CustomizationsManager->IsUnlocked(CustomizationType::Yard, &GetYardData(index).Customization);
}

bool YardManager::IsYardUnlocked(const std::string& id) const {
    return IsYardUnlocked(GetYardIndexFromId(id));
}

bool YardManager::IsCurrentYardUnlocked() const {
    // Goes by the yard that was loaded, not by the selected index, so it is false until the first
    // `LoadYard`.
    return CurrentYardCustomization && IsYardUnlocked(CurrentYardCustomization->Id);
}

bool YardManager::IsCurrentYardUnlockedAndDownloaded() const {
    return IsCurrentYardUnlocked() && YardLoader->IsYardDownloaded(CurrentYardData());
}

bool YardManager::IsYardUnlockedAndDownloaded(const WorldConfig* world) const {
    for (int index = 0; index < YardListCount(); ++index) {
        // The first yard with this world decides; later ones are not looked at.
        if (WorldOf(index) == world) return IsYardUnlocked(index) && YardLoader->IsYardDownloaded(GetYardData(index));
    }
    return true;
}

void YardManager::UnlockNextYardCustomizations(int yardIndex) {
    const YardData& yard = GetYardData(yardIndex);
    if (!yard.CharacterUnlockID.empty()) CharacterManager->UnlockCharacterCustomization(yard.CharacterUnlockID);
    if (!yard.YardUnlockID.empty())
        CustomizationsManager->UnlockCustomization(CustomizationType::Yard, yard.YardUnlockID);
}

void YardManager::UnlockYard(int yardIndex) {
    // The first yard has none before it whose data could unlock it.
    if (yardIndex == 0) return;
    // `UnlockYard(3)` reads the data of yard 2, and so also hands out the character that yard 2
    // brings.
    UnlockNextYardCustomizations(yardIndex - 1);
    if (yardIndex == CurrentSelectedIndex) OnYardUnlocked.Raise(&CurrentYardData());
}

// Unlike `UnlockListedYards` this raises no event, and it writes to disk at once.
void YardManager::UnlockYardsFromList(const std::vector<std::string>& yardIds) {
    for (const std::string& id : yardIds) CustomizationsManager->UnlockCustomization(CustomizationType::Yard, id);
    PersistenceManager->Save(PersistenceType::Disk);
}

bool YardManager::TryUnlockYardWithDynamites(int yardIndex) {
    const Enterprise::ActLedger::Place place("YardManager::TryUnlockYardWithDynamites");
    const int price = GetYardDefaultDynamiteUnlockPrice(yardIndex);
    // A difference above 0 is what the player lacks: a price of 50 with 30 in hand leaves 20 and
    // is refused, while exactly 50 passes.
    if (CurrencyManager->GetCurrencyAmountDifference(BrskCurrencyManager::DynamiteCurrencyId, price) > 0) return false;

    UnlockYard(yardIndex);
    PurchaseHelper->UnlockYardForDynamites(price, GetYardIdFromIndex(yardIndex));
    // Reports the yard before the unlocked one; the check keeps index 0 from asking for yard -1,
    // which would throw.
    if (yardIndex > 0) AppsflyerPlugin::ReportIfAFYardUnlocked(true, GetYardIdFromIndex(yardIndex - 1));
    // Saved last, so that the unlock and the payment reach the disk together.
    PersistenceManager->Save(PersistenceType::Disk);
    return true;
}

bool YardManager::CanProceedToNextYard() const {
    const int next = CurrentSelectedIndex + 1;
    return next != ComingSoonYardIndex() && IsCurrentYardDone() && !IsYardUnlocked(next);
}

void YardManager::CheckForNewCharacterUnlock() {
    if (IsCurrentYardDone() && IsYardUnlocked(CurrentSelectedIndex + 1))
        UnlockCharacterIfLocked(CurrentYardData().CharacterUnlockID);
}

// Yards unlocked through the configuration's list come without their character, which is why
// `Init` calls this after that list was read. The character belongs to the yard whose
// `YardUnlockID` names the unlocked one.
void YardManager::CheckCorrectCharacterUnlocks() {
    for (const YardData* yard : YardList->List) {
        if (IsYardUnlocked(yard->YardUnlockID)) UnlockCharacterIfLocked(yard->CharacterUnlockID);
    }
}

void YardManager::UnlockCharacterIfLocked(const std::string& characterId) {
    if (!characterId.empty() && !CustomizationsManager->IsCharacterUnlocked(characterId))
        CharacterManager->UnlockCharacterCustomization(characterId);
}

// What home may show

bool YardManager::CanShowMissionsButtonOnCurrentYard() const {
    return IsCurrentYardUnlockedAndDownloaded() && !IsOnSpecialModeYard();
}

// Only the arena's yard is left out here, so the race yard can show the vault, while missions and
// building are hidden on both.
bool YardManager::CanShowVaultButton() const {
    return IsCurrentYardUnlockedAndDownloaded() && TutorialManager->IsTutorialVaultPickedUp() &&
           !IsOnObstacleArenaYard();
}

bool YardManager::CanShowBuildButton() const {
    return IsCurrentYardUnlockedAndDownloaded() && TutorialManager->IsRunTutorialDone() && !IsOnSpecialModeYard();
}

bool YardManager::CanShowGoTutorialOnCurrentYard() const {
    return IsCurrentYardUnlockedAndDownloaded() && !IsOnObstacleArenaYard();
}

// Downloads

void YardManager::DownloadAllUnlockedYards() {
    if (!AppPlugin::IsLanOrWiFiNetworkAvailable()) return;
    for (int index = 0; index < YardListCount(); ++index) {
        const YardData& yard = GetYardData(index);
        if (IsYardUnlocked(index) && !YardLoader->IsYardDownloaded(yard))
            YardLoader->DownloadYard(yard, AssetBundleLoadMode::Automatic);
    }
}

void YardManager::DownloadNextYardIfNeeded(int yardIndex) {
    if (!AppPlugin::IsLanOrWiFiNetworkAvailable() || yardIndex + 1 >= YardListCount()) return;
    // With the limit of 4, a yard with five steps left fetches nothing yet, and one with four
    // does. The next yard is fetched even while it is locked.
    if (GetNumberOfUpgradesLeftOnYard(yardIndex) > Configuration.NumberOfUpgradesLeftForAutomaticDownload) return;
    const YardData& next = GetYardData(yardIndex + 1);
    if (!YardLoader->IsYardDownloaded(next)) YardLoader->DownloadYard(next, AssetBundleLoadMode::Automatic);
}

// Does not check the network, so it also goes ahead where the automatic downloads hold back.
void YardManager::DownloadCurrentYard() {
    YardLoader->DownloadYard(CurrentYardData(), AssetBundleLoadMode::Manual);
}

// For the developer menu

void YardManager::UnlockAllCustomizations() {
    CustomizationsManager->UnlockAllCustomizations();
}

void YardManager::UnlockAndBuildAll() {
    for (int index = 0; index < YardListCount(); ++index) {
        if (!IsProgressionYardId(GetYardIdFromIndex(index))) continue;
        UnlockYard(index);
        BuildYardPurchase(index);
    }
}

void YardManager::UnlockCenterCharacter() {
    const std::string id = CharacterManager->GetCenterCharacterId();
    if (id.empty()) return;
    CharacterManager->UnlockCharacterCustomization(id);
    // The props are taken off while the former character is still selected, and put on again once
    // the new one is.
    Character3DManager->RemovePropsFromSelectedCharacter();
    CharacterManager->SelectCharacter(id, true);
    Character3DManager->AttachPropsToSelectedCharacter();
}

} // namespace Korvalen::Brisklane
