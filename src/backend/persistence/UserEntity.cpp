#include "backend/persistence/UserEntity.h"

#include "foundation/json/JsonSerializer.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise {

JSON_KEYS(StoredCurrencyAccount) {
    keys.AddAs<Json::Whole>("b", &StoredCurrencyAccount::Balance);
    keys.AddAs<Json::Whole>("cC", &StoredCurrencyAccount::CumulativeCredit);
    keys.AddAs<Json::Whole>("cD", &StoredCurrencyAccount::CumulativeDebit);
    keys.Add("id", &StoredCurrencyAccount::Id);
}

JSON_KEYS(UserEntity) {
    keys.Add("cVs", &UserEntity::CurrencyAccountsById);
    keys.Add("rId", &UserEntity::RestoreId);
    keys.AddAs<Json::Whole>("fCT", &UserEntity::FirstCreatedTimestamp);
    keys.AddAs<Json::Whole>("lST", &UserEntity::LastSaveTimestamp);
    keys.AddAs<Json::Whole>("mSIA", &UserEntity::MinutesSpentInApp);
}

std::string StoredCurrencyAccount::ToString() const {
    return fmt::format("[CurrencyAccount: Id={}, Balance={}, CumulativeDebit={}, CumulativeCredit={}]",
                       Json::OrEmpty(Id), Balance, CumulativeDebit, CumulativeCredit);
}

} // namespace Korvalen::Enterprise
