#pragma once

#include "engine/core/Dep.h"
#include "foundation/json/TreeForms.h"
#include "player/currency/CurrencyState.h"
#include "player/record/BrskUser.h"
#include "player/record/RecordCustomizations.h"

#include <optional>

namespace Korvalen::Brisklane {

struct CustomizationGroup;
class LegacyUserDataLibrary;
class LegacyUserDataManager;
class PersistenceManagerMigrationManager;

/// The progress that older versions kept as separate preferences.
struct LegacyUserStateMigrationData {
    /// Holds the values in the fields that are to receive them.
    BrskUser Progress;
    std::vector<std::shared_ptr<CustomizationGroup>> CustomizationGroups;

    /// Replaces those fields of `user` that older versions had; balances and counters are not among them.
    void CopyProgressInto(BrskUser& user) const;
};

/// An account of the balances that older versions kept, which left out the balance of a currency that they held none
/// of. One of a currency whose balance the game keeps holds a balance.
struct OlderCurrencyAccount {
    std::string Id;
    std::optional<int> Balance;

    JSON_RECORD(OlderCurrencyAccount);
};

/// The balances that older versions kept: {"youtubeRewarded": true, "accounts": [{"id": "bar-gold", "balance": 250}]}.
/// An account that cannot serve is passed over, reported, and the others keep theirs.
struct OlderCurrencyState {
    std::vector<OlderCurrencyAccount> Accounts;
    bool YouTubeRewarded = false;

    JSON_RECORD(OlderCurrencyState);
};

/// Reads the preferences of older versions. It never changes them.
class LegacyUserLocalStateReader {
public:
    static constexpr const char* CurrencyStateKey = "UserState.CurrencyState";

    Dep<Brisklane::LegacyUserDataManager> LegacyUserDataManager;
    Dep<RecordCustomizations> CustomizationsManager;

    void Init();
    /// Whether an older version left anything at all.
    bool HasLegacyData() const;
    LegacyUserStateMigrationData LoadMigrationData();
    /// None when nothing readable is stored. Each field is read alone: an account whose id or balance was damaged, or
    /// an entry of the list that is no account, is left out, for the starting balance to take its place, and the grant
    /// of a flag that cannot be read counts as paid, each told of as a set-back.
    std::shared_ptr<CurrencyState> LoadCurrencyState() const;
};

/// Holds an older version's data while it waits to be migrated, and serves its balances until then.
class LegacyUserDataManager : public CurrencyStateStore {
public:
    Dep<Brisklane::LegacyUserLocalStateReader> LegacyUserLocalStateReader;
    Dep<Brisklane::LegacyUserDataLibrary> LegacyUserDataLibrary;
    Dep<Brisklane::PersistenceManagerMigrationManager> PersistenceManagerMigrationManager;

    /// Read by `Init`, only while the migration is pending.
    std::optional<LegacyUserStateMigrationData> MigrationData;

    void Init();
    std::shared_ptr<CurrencyState> LoadCurrencyState() override;
    void SaveCurrencyState(const std::shared_ptr<CurrencyState>&) override {}
};

} // namespace Korvalen::Brisklane
