#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalen::Brisklane {

class CurrencyManager;
struct Reward;

/// The one rule for a prize that lands on a balance near its top. A balance stops at `Outside::Cap`, and what a credit
/// would add past it is lost, so an act that takes a price, a video or a claim for a prize asks `PaysWhole` first:
/// where the prize could not land whole, the act takes nothing and its screen tells the player why, with `FullText`.
namespace PrizeRoom {

/// The key of the words that say why an offer cannot pay: its prize would pass the most that a balance holds.
inline constexpr std::string_view FullText = "dialog.balance-full.message";

/// How much more the balance of `accountId` takes before it reaches the cap: 0 for one at it or past it.
int Room(const CurrencyManager& currencies, std::string_view accountId);
/// Whether a credit of `amount` to `accountId` lands whole. An id with no balance loses nothing to the cap.
bool PaysWhole(const CurrencyManager& currencies, std::string_view accountId, int amount);
/// Whether every currency among `prizes` lands whole, those of one account added together; a prize of another kind (a
/// character, a vault to open) has no cap.
bool PaysWhole(const CurrencyManager& currencies, std::span<const std::pair<std::string_view, int>> prizes);
bool PaysWhole(const CurrencyManager& currencies, const Reward& reward);
bool PaysWhole(const CurrencyManager& currencies, std::span<const std::shared_ptr<Reward>> rewards);

/// The key of the words that tell what a prize paid with no price, video or claim lost to the cap.
inline constexpr std::string_view CutText = "dialog.balance-cut.message";

/// What the cap kept back of credits to one balance.
struct Cut {
    std::string AccountId;
    int Lost = 0;
};

/// Keeps what the cap kept back of a credit, which the player is told of as soon as a screen has room (`TakeCuts`):
/// a prize that nothing took a price, a video or a claim for (a run's bars, a stage's tickets) cannot be refused, so
/// it lands as far as the cap and the rest is told. Logged, and written in the act's ledger as a `cut`. Main thread.
void KeepCut(std::string_view accountId, std::int64_t lost);
/// The cuts kept since the last call, one for each balance in the order first cut, each of all that it lost.
std::vector<Cut> TakeCuts();

} // namespace PrizeRoom
} // namespace Korvalen::Brisklane
