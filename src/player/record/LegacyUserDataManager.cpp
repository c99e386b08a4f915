#include "player/record/LegacyUserDataManager.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "player/currency/PlayerBalances.h"
#include "player/record/LegacyUserDataLibrary.h"
#include "player/record/PersistenceManagerMigrationManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {
namespace {

constexpr const char* CustomizationsKey = "cS";
constexpr int UnknownRunCount = -1;

/// Calls `visit(shortKey, field)` for every progress value of older versions.
void ForEachProgressField(auto visit) {
    visit("hS", &BrskUser::HighScore);
    visit("m", &BrskUser::Multiplier);
    visit("rPs", &BrskUser::RacePoints);
    visit("wRPs", &BrskUser::WeeklyRacePoints);
    visit("aS", &BrskUser::AccumulatedScore);
    visit("cPu", &BrskUser::NumOfPowerUpgrades);
    visit("cCu", &BrskUser::NumOfCharacterUnlocks);
    visit("n", &BrskUser::MultiplayerNickname);
    visit("nOAR", &BrskUser::NumberOfAllRuns);
    visit("nOFR", &BrskUser::NumberOfFinishedRuns);
    visit("nORWVC", &BrskUser::NumberOfRunsWhenVaultCompleted);
    visit("tS", &BrskUser::TutorialState);
    visit("lATId", &BrskUser::LastActiveTokenId);
    visit("hUM", &BrskUser::HighestUnlockedMilestone);
    visit("lMPDVs", &BrskUser::LoopingMilestonePendingDiamondVaults);
    visit("nOTU", &BrskUser::NumberOfTransportUnlocks);
}

void ReadPreference(const std::string& key, int& value) {
    value = UserPrefs::GetInt(key, value);
}

void ReadPreference(const std::string& key, int64_t& value) {
    value = UserPrefs::GetLong(key, value);
}

void ReadPreference(const std::string& key, Json::Text& value) {
    value = UserPrefs::GetStringOrNull(key);
}

void ReadPreference(const std::string& key, std::optional<Nickname>& name) {
    // An older version kept the name as it was typed, before the box held it to the rule: what shows of it moves in.
    const Json::Text written = UserPrefs::GetStringOrNull(key);
    if (!written || written->empty()) return;
    name = Nickname::Read(*written);
    if (name != *written) Enterprise::SavedDataDamage::Report(key, "the name's rule reads it otherwise");
}

} // namespace

void LegacyUserStateMigrationData::CopyProgressInto(BrskUser& user) const {
    ForEachProgressField([&](const char*, auto field) { user.*field = Progress.*field; });
}

void LegacyUserLocalStateReader::Init() {
    LegacyUserDataManager->LegacyUserDataLibrary->Load();
}

bool LegacyUserLocalStateReader::HasLegacyData() const {
    std::vector<std::string> keys{CurrencyStateKey, LocalStateKey(CustomizationsKey)};
    ForEachProgressField([&](const char* shortKey, auto) { keys.push_back(LocalStateKey(shortKey)); });
    for (const LegacyUserDataEntry& entry : LegacyUserDataManager->LegacyUserDataLibrary->DefinedUserData)
        keys.push_back(LocalStateKey(entry.JsonKey));
    return std::ranges::any_of(keys, &UserPrefs::HasKey);
}

LegacyUserStateMigrationData LegacyUserLocalStateReader::LoadMigrationData() {
    LegacyUserStateMigrationData data;
    BrskUser& progress = data.Progress;
    progress.NumberOfFinishedRuns = UnknownRunCount;
    ForEachProgressField(
        [&](const char* shortKey, auto field) { ReadPreference(LocalStateKey(shortKey), progress.*field); });
    // The oldest versions did not count finished runs separately.
    if (progress.NumberOfFinishedRuns == UnknownRunCount) progress.NumberOfFinishedRuns = progress.NumberOfAllRuns;

    LegacyUserDataManager->LegacyUserDataLibrary->Load();
    const std::string key = LocalStateKey(CustomizationsKey);
    data.CustomizationGroups = CustomizationsManager->LoadCustomizationGroups(UserPrefs::GetString(key), key);
    return data;
}

JSON_KEYS(OlderCustomizationGroup) {
    keys.AddAs<Json::Refusing>("u", &OlderCustomizationGroup::Unlocked);
    keys.AddAs<Json::Refusing>("nU", &OlderCustomizationGroup::NewlyUnlocked);
    keys.AddAs<Json::InText::PlacedNumbers>("uLs", &OlderCustomizationGroup::UpgradeLevels);
}

JSON_KEYS(OlderCurrencyAccount) {
    keys.AddAs<Json::Id>("id", &OlderCurrencyAccount::Id);
    keys.AddAs<Json::InText::NumberOrText>("balance", &OlderCurrencyAccount::Balance);
}

JSON_KEYS(OlderCurrencyState) {
    keys.Add("accounts", &OlderCurrencyState::Accounts);
    keys.AddAs<Json::InText::FlagOrText>("youtubeRewarded", &OlderCurrencyState::YouTubeRewarded);
}

std::shared_ptr<CurrencyState> LegacyUserLocalStateReader::LoadCurrencyState() const {
    using Enterprise::SavedDataDamage::Report;
    const std::optional<std::string> text = UserPrefs::GetStringOrNull(CurrencyStateKey);
    if (!text || text->empty()) return nullptr;
    Json::InText::Fields<OlderCurrencyState> stored;
    try {
        stored = Json::ReadKept<Json::InText::Fields<OlderCurrencyState>>(*text, "The older version's balances");
    } catch (const Engine::FormatError&) {
    }
    if (!stored.Record) {
        Report(CurrencyStateKey, "the balances are no record: each is a new player's");
        return nullptr;
    }
    if (!stored.Gives("accounts") || stored.Record->Accounts.empty())
        Report(fmt::format("{} \"accounts\"", CurrencyStateKey),
               fmt::format("{}: each balance is a new player's",
                           stored.Refused.contains("accounts") ? stored.Refused.at("accounts") : "it keeps none"));
    // The grant of the video subscription is paid once: a flag that cannot say whether it was reads as paid.
    const bool rewarded = stored.Record->YouTubeRewarded || stored.Refused.contains("youtubeRewarded");
    if (stored.Refused.contains("youtubeRewarded"))
        Report(fmt::format("{} \"youtubeRewarded\"", CurrencyStateKey), "it no longer says whether it was paid: paid");
    std::vector<std::shared_ptr<CurrencyAccount>> accounts;
    for (const auto& account : stored.Record->Accounts) {
        // A balance that the account does not hold is none, unless it is one of the balances that the game keeps.
        const bool isKept = account.Record && std::ranges::any_of(BrskUser::BalanceFields(), [&](const auto& each) {
                                return std::string_view(each.CurrencyId) == account.Record->Id;
                            });
        const bool lacksBalance = isKept && !account.Holds("balance");
        if (account.Record && account.Gives("id") && !account.Refused.contains("balance") && !lacksBalance) {
            accounts.push_back(std::make_shared<CurrencyAccount>(account.Record->Id, account.Record->Balance));
            continue;
        }
        std::string why = account.Record ? "" : "it is no record";
        for (const auto& [field, reason] : account.Refused) why += fmt::format("\"{}\": {}; ", field, reason);
        if (account.Record && !account.Holds("id")) why += "it names no currency; ";
        if (lacksBalance) why += "it holds no balance; ";
        Report(fmt::format("{} account {:?}", CurrencyStateKey,
                           Enterprise::Outside::Shown(account.Record ? account.Record->Id : std::string())),
               why + "its balance is a new player's");
    }
    return std::make_shared<CurrencyState>(accounts, rewarded);
}

void LegacyUserDataManager::Init() {
    if (!PersistenceManagerMigrationManager->IsMigrationDone())
        MigrationData = LegacyUserLocalStateReader->LoadMigrationData();
}

std::shared_ptr<CurrencyState> LegacyUserDataManager::LoadCurrencyState() {
    const auto stored = LegacyUserLocalStateReader->LoadCurrencyState();
    return stored ? PlayerBalances::Completed(stored) : PlayerBalances::Starting();
}

} // namespace Korvalen::Brisklane
