#include "backend/config/BackendRewardPack.h"

#include "foundation/json/JsonSerializer.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise {

JSON_KEYS(BackendRewardPack) {
    keys.Add("t", &BackendRewardPack::Type);
    keys.Add("v", &BackendRewardPack::Value);
    // None sent, or null, is none, which a pack that gives a currency is refused for below.
    keys.AddAs<Json::Signed>("a", &BackendRewardPack::Amount);
    keys.Add("c", &BackendRewardPack::IsConsumable);
    // An amount left out, or written under "A", would otherwise pay nothing and confirm the pack as paid.
    keys.Needs("an amount, unless it unlocks",
               [](const BackendRewardPack& pack) { return pack.Amount || pack.Unlocks(); });
}

bool BackendRewardPack::Unlocks() const {
    return Type == "UNLOCK" || Type == "ADDON";
}

JSON_KEYS(BackendIapPack) {
    keys.Add("iId", &BackendIapPack::Id);
    keys.Add("pRs", &BackendIapPack::Items);
    keys.Add("t", &BackendIapPack::Type);
    keys.Add("id", &BackendIapPack::BackendId);
}

std::string BackendRewardPack::ToString() const {
    return fmt::format("[RewardPack: Type={}, Value={}, Amount={}, IsConsumable={}]", Json::OrEmpty(Type),
                       Json::OrEmpty(Value), Amount ? fmt::to_string(*Amount) : "none",
                       IsConsumable ? "True" : "False");
}

} // namespace Korvalen::Enterprise
