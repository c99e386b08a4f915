#include "backend/config/BackendRewardPack.h"

#include "foundation/json/JsonSerializer.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise {

JSON_KEYS(BackendRewardPack) {
    keys.Add("t", &BackendRewardPack::Type);
    keys.Add("v", &BackendRewardPack::Value);
    keys.AddAs<Json::Signed>("a", &BackendRewardPack::Amount);
    keys.Add("c", &BackendRewardPack::IsConsumable);
}

JSON_KEYS(BackendIapPack) {
    keys.Add("iId", &BackendIapPack::Id);
    keys.Add("pRs", &BackendIapPack::Items);
    keys.Add("t", &BackendIapPack::Type);
    keys.Add("id", &BackendIapPack::BackendId);
}

std::string BackendRewardPack::ToString() const {
    return fmt::format("[RewardPack: Type={}, Value={}, Amount={}, IsConsumable={}]", Json::OrEmpty(Type),
                       Json::OrEmpty(Value), Amount, IsConsumable ? "True" : "False");
}

} // namespace Korvalen::Enterprise
