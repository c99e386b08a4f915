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

namespace {

/// Whether the game keeps a balance of the currency `id` on the player's record.
bool IsKeptBalance(std::string_view id) {
    return std::ranges::any_of(BrskUser::BalanceFields(),
                               [&](const auto& each) { return std::string_view(each.CurrencyId) == id; });
}

} // namespace

// An older version left out the balance of a currency that it held none of, but never one that the game keeps: its
// account without one lost it.
JSON_KEYS(OlderCurrencyAccount) {
    keys.AddAs<Json::Id>("id", &OlderCurrencyAccount::Id);
    keys.AddAs<Json::InText::NumberOrText>("balance", &OlderCurrencyAccount::Balance);
    keys.Needs("a balance, for a currency whose balance the game keeps",
               [](const OlderCurrencyAccount& account) { return account.Balance || !IsKeptBalance(account.Id); });
}

JSON_KEYS(OlderCurrencyState) {
    keys.AddAs<Json::Refusing>("accounts", &OlderCurrencyState::Accounts);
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
    const std::string accountsKey = fmt::format("{} \"accounts\"", CurrencyStateKey);
    if (!stored.Gives("accounts") || stored.Record->Accounts.empty())
        Report(accountsKey,
               fmt::format("{}: each balance is a new player's",
                           stored.Refused.contains("accounts") ? stored.Refused.at("accounts") : "it keeps none"));
    else if (stored.PassedOverIn("accounts"))
        // Each account left out was reported with its reason as it was read.
        Report(accountsKey, "an entry that could not be used was left out: the balance that it held is a new player's");
    // The grant of the video subscription is paid once: a flag that cannot say whether it was reads as paid.
    const bool rewarded = stored.Record->YouTubeRewarded || stored.Refused.contains("youtubeRewarded");
    if (stored.Refused.contains("youtubeRewarded"))
        Report(fmt::format("{} \"youtubeRewarded\"", CurrencyStateKey), "it no longer says whether it was paid: paid");
    std::vector<std::shared_ptr<CurrencyAccount>> accounts;
    for (const OlderCurrencyAccount& account : stored.Record->Accounts) {
        // An older version kept one account of a currency: of two, one is damaged, and the first is read, as the first
        // of a key written twice is.
        if (std::ranges::find(accounts, account.Id, [](const auto& each) { return each->Id; }) != accounts.end()) {
            Report(fmt::format("{} account {:?}", CurrencyStateKey, Enterprise::Outside::Shown(account.Id)),
                   "it is listed twice: the first is kept");
            continue;
        }
        // A balance that the account does not hold is none, where the game keeps no balance of its currency.
        accounts.push_back(std::make_shared<CurrencyAccount>(account.Id, account.Balance.value_or(0)));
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
