#include "backend/config/BackendRewardPack.h"

#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise {

namespace {

/// A signed whole number that a record may leave out, for its reader to tell none sent from 0: null, as any other form
/// that is no number, is refused, but where the game wrote it itself.
template <class T>
struct SignedIfSent;

template <class T>
struct SignedIfSent<std::optional<T>> {
    static constexpr bool SaysWhatItsNumbersAre = true;
    static void Write(Json::Writer& writer, const std::optional<T>& value) {
        Json::Form<std::optional<T>>::Write(writer, value);
    }
    static std::optional<T> Read(const Json::Value& value) {
        if (value.IsNull() && Json::Detail::ReadingKept()) return std::nullopt;
        return Json::Form<T>::Read(value);
    }
    static std::optional<T> Absent() { return std::nullopt; }
};

} // namespace

JSON_KEYS(BackendRewardPack) {
    keys.Add("t", &BackendRewardPack::Type);
    keys.Add("v", &BackendRewardPack::Value);
    keys.AddAs<SignedIfSent>("a", &BackendRewardPack::Amount);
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
