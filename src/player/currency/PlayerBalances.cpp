#include "player/currency/PlayerBalances.h"

#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskUser.h"

#include <algorithm>

namespace Korvalen::Brisklane::PlayerBalances {
namespace {

using Ids = BrskCurrencyManager;
using Accounts = std::vector<std::shared_ptr<CurrencyAccount>>;

constexpr const char* JsonUserRewardedItemsPushKey = "pushRegister";

struct BalanceField {
    const char* Id;
    int BrskUser::* Field;
};

constexpr BalanceField Fields[] = {
    {Ids::GoldBarCurrencyId, &BrskUser::GoldBarBalance},
    {Ids::DynamiteCurrencyId, &BrskUser::DynamiteBalance},
    {Ids::MagnetCurrencyId, &BrskUser::MagnetBalance},
    {Ids::HelmetCurrencyId, &BrskUser::HelmetBalance},
    {Ids::PlaneCurrencyId, &BrskUser::PlaneBalance},
    {Ids::VaultCurrencyId, &BrskUser::VaultBalance},
    {Ids::DiamondCurrencyId, &BrskUser::DiamondBalance},
    {Ids::DoublerCurrencyId, &BrskUser::DoublerBalance},
    {Ids::TokenCurrencyId, &BrskUser::TokenBalance},
    {Ids::FloorIsLavaTokenCurrencyId, &BrskUser::FloorIsLavaTokenBalance},
    {Ids::ExtractionCharacterPartType0Id, &BrskUser::ExtractionCharacterPartType0},
    {Ids::ExtractionCharacterPartType1Id, &BrskUser::ExtractionCharacterPartType1},
    {Ids::ObstacleArenaTicketCurrencyId, &BrskUser::ObstacleArenaTicketBalance},
};

} // namespace

bool HasAccount(std::string_view id) {
    return std::ranges::any_of(Fields, [id](const BalanceField& each) { return each.Id == id; });
}

std::shared_ptr<CurrencyState> ReadFrom(const BrskUser& user) {
    Accounts accounts;
    for (const auto& [id, field] : Fields) accounts.push_back(std::make_shared<CurrencyAccount>(id, user.*field));
    const bool isRewarded = std::ranges::count(Json::OrEmpty(user.RewardedItems), JsonUserRewardedItemsPushKey) > 0;
    return std::make_shared<CurrencyState>(accounts, isRewarded);
}

void CopyInto(BrskUser& user, const CurrencyState& state) {
    for (const auto& [id, field] : Fields) user.*field = state.GetBalance(id);
}

std::shared_ptr<CurrencyState> Starting() {
    return ReadFrom(BrskUser());
}

std::shared_ptr<CurrencyState> Completed(const std::shared_ptr<CurrencyState>& state) {
    if (std::ranges::all_of(Fields, [&](const BalanceField& each) { return state->HasAccount(each.Id); })) return state;

    const auto starting = Starting();
    Accounts accounts;
    for (const auto& [id, field] : Fields)
        accounts.push_back((state->HasAccount(id) ? state : starting)->GetAccount(id));
    return std::make_shared<CurrencyState>(accounts, state->YouTubeSubscribeRewarded);
}

} // namespace Korvalen::Brisklane::PlayerBalances
