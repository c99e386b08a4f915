#include "backend/persistence/UserEntity.h"

#include "foundation/json/JsonSerializer.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise {

JSON_KEYS(StoredCurrencyAccount) {
    keys.Add("b", &StoredCurrencyAccount::Balance);
    keys.Add("cC", &StoredCurrencyAccount::CumulativeCredit);
    keys.Add("cD", &StoredCurrencyAccount::CumulativeDebit);
    keys.Add("id", &StoredCurrencyAccount::Id);
}

JSON_KEYS(UserEntity) {
    keys.Add("cVs", &UserEntity::CurrencyAccountsById);
    keys.Add("rId", &UserEntity::RestoreId);
    keys.Add("fCT", &UserEntity::FirstCreatedTimestamp);
    keys.Add("lST", &UserEntity::LastSaveTimestamp);
    keys.Add("mSIA", &UserEntity::MinutesSpentInApp);
}

std::string StoredCurrencyAccount::ToString() const {
    return fmt::format("[CurrencyAccount: Id={}, Balance={}, CumulativeDebit={}, CumulativeCredit={}]",
                       Json::OrEmpty(Id), Balance, CumulativeDebit, CumulativeCredit);
}

} // namespace Korvalen::Enterprise
