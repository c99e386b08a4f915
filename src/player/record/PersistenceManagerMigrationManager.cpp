#include "player/record/PersistenceManagerMigrationManager.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "backend/timing/AppTiming.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PlayerBalances.h"
#include "player/record/BrskPersistenceManager.h"
#include "player/record/LegacyUserDataLibrary.h"
#include "player/record/LegacyUserDataManager.h"

namespace Korvalen::Brisklane {
namespace {

constexpr std::pair<int UserPersonalizationData::*, UserDataKeys> Counters[] = {
    {&UserPersonalizationData::SaveMeForVideos, UserDataKeys::SaveMeVideos},
    {&UserPersonalizationData::SaveMeDynamites, UserDataKeys::SaveMeDynamites},
    {&UserPersonalizationData::VaultsPicked, UserDataKeys::VaultsPicked},
    {&UserPersonalizationData::VaultsMissed, UserDataKeys::VaultsMissed},
    {&UserPersonalizationData::VaultsOpenedDynamite, UserDataKeys::VaultsOpenedDynamite},
    {&UserPersonalizationData::VaultsOpenedFree, UserDataKeys::VaultsOpenedFree},
    {&UserPersonalizationData::VaultsOpenedVideo, UserDataKeys::VaultsOpenedVideo},
    {&UserPersonalizationData::VaultsOpenedTime, UserDataKeys::VaultsOpenedTime},
    {&UserPersonalizationData::VaultsBoughtPremium, UserDataKeys::VaultsBoughtPremium},
    {&UserPersonalizationData::VaultsBoughtNormal, UserDataKeys::VaultsBought},
    {&UserPersonalizationData::DifficultyRanking, UserDataKeys::DifficultyRanking},
};

UserPersonalizationData ReadPersonalization(const LegacyUserDataLibrary& library) {
    UserPersonalizationData data;
    for (const auto& [field, key] : Counters) data.*field = library.GetLocalData(key).AsInt();

    // Older versions appended ",time" to a text that started out empty.
    std::vector<std::string> runTimes = library.GetLocalData(UserDataKeys::DifficultyRunTimes).Array();
    if (!runTimes.empty() && runTimes.front().empty()) runTimes.erase(runTimes.begin());
    data.DifficultyRunTimes = std::move(runTimes);
    return data;
}

} // namespace

bool PersistenceManagerMigrationManager::IsMigrationDone() {
    if (UserPrefs::GetBool(MigratedKey)) return true;
    // Migrating nothing would reset whatever the record holds to defaults.
    if (!AppTiming->IsFirstStart() && LegacyUserDataManager->LegacyUserLocalStateReader->HasLegacyData()) return false;
    MarkMigrationDone();
    return true;
}

void PersistenceManagerMigrationManager::MarkMigrationDone() {
    UserPrefs::SetBool(MigratedKey, true);
    UserPrefs::Save();
}

void PersistenceManagerMigrationManager::MigrateFromLocalUserFields() {
    if (IsMigrationDone()) return;
    const auto user = PersistenceManager->UserEntity();
    const LegacyUserStateMigrationData& legacy = Need(LegacyUserDataManager->MigrationData);

    legacy.CopyProgressInto(*user);
    user->UserPersonalizationData = ReadPersonalization(*LegacyUserDataManager->LegacyUserDataLibrary);
    if (!legacy.CustomizationGroups.empty()) {
        CustomizationsManager->SetCustomizationGroups(legacy.CustomizationGroups);
        user->CustomizationGroupsData = CustomizationsManager->CreateCustomizationGroupsForPersistenceManager();
    }
    // The levels of its yards are progress too: the collection is built again from what the bounds left of them.
    if (HoldToBounds(*user) && !legacy.CustomizationGroups.empty())
        CustomizationsManager->SetCustomizationGroups(
            CustomizationsManager->CreateCustomizationGroupsFromPersistenceManager());
}

bool PersistenceManagerMigrationManager::HoldToBounds(BrskUser& user) {
    // An older version's progress is held to the bounds of the record, as a save is when it is read, once all of it
    // has moved in.
    const std::vector<std::string> setBack = user.SetBackOutOfBounds();
    for (const std::string& field : setBack)
        Enterprise::SavedDataDamage::Report(fmt::format("the older version's \"{}\"", field),
                                            "it lay outside its bounds");
    return !setBack.empty();
}

void PersistenceManagerMigrationManager::MigrateFromManagers() {
    if (IsMigrationDone()) return;
    BrskUser& user = *PersistenceManager->UserEntity();
    const CurrencyState& balances = *CurrencyManager->CurrencyState();
    PlayerBalances::CopyInto(user, balances);
    // The live balances are what the save copies into the record, so they are the ones set back.
    if (HoldToBounds(user))
        for (const auto& [id, field] : BrskUser::BalanceFields()) balances.GetAccount(id)->Balance = user.*field;
    // The record goes first: a kill in between then repeats the migration instead of losing it.
    PersistenceManager->Save(PersistenceType::Disk);
    MarkMigrationDone();
    CurrencyManager->Reload();
}

} // namespace Korvalen::Brisklane
