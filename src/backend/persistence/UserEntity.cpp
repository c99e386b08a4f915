/*
 * Ties the fields of the player record and its currency accounts to their short JSON keys. Data
 * already written uses these keys, so renaming one would leave its old values unread.
 */
#include "backend/persistence/UserEntity.h"

#include "foundation/json/JsonSerializer.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise {

JSON_KEYS(StoredCurrencyAccount) {
    keys.AddAs<Json::Signed>("b", &StoredCurrencyAccount::Balance);
    keys.AddAs<Json::Signed>("cC", &StoredCurrencyAccount::CumulativeCredit);
    keys.AddAs<Json::Signed>("cD", &StoredCurrencyAccount::CumulativeDebit);
    keys.Add("id", &StoredCurrencyAccount::Id);
}

// UserEntityFormat's ReadReply leaves these five keys out of GameKeys, so a key added here stops
// counting as the game's own.
JSON_KEYS(UserEntity) {
    keys.Add("cVs", &UserEntity::CurrencyAccountsById);
    keys.Add("rId", &UserEntity::RestoreId);
    keys.AddAs<Json::Signed>("fCT", &UserEntity::FirstCreatedTimestamp);
    keys.AddAs<Json::Signed>("lST", &UserEntity::LastSaveTimestamp);
    keys.AddAs<Json::Signed>("mSIA", &UserEntity::MinutesSpentInApp);
}

std::string StoredCurrencyAccount::ToString() const {
    return fmt::format("[CurrencyAccount: Id={}, Balance={}, CumulativeDebit={}, CumulativeCredit={}]",
                       Json::OrEmpty(Id), Balance, CumulativeDebit, CumulativeCredit);
}

} // namespace Korvalen::Enterprise
