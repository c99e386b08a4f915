/*
 * Runs the arena's ticket economy on top of the currency manager, which holds the balance itself.
 * Amounts come from the configuration with negatives read as zero, and spending and granting share
 * two small functions that skip the currency manager when there is nothing to move. Saved flags
 * guard the once-only grants. The free refill has no running timer: it is worked out on request
 * from a saved time stamp, so Init has to seed that stamp before the first interval can begin to
 * count.
 */
#include "modes/arena/ObstacleArenaTicketManager.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/SavedDataDamage.h"
#include "data/modes/ObstacleArenaConfiguration.h"
#include "engine/core/time/Countdown.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/util/timers/TimeUtils.h"
#include "player/UserDifficultyManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* TicketId = BrskCurrencyManager::ObstacleArenaTicketCurrencyId;

} // namespace

void ObstacleArenaTicketManager::Init() {
    // A new installation earns its first free ticket one interval after its first start.
    if (!LastFreeTicketGrantTime()) SetLastFreeTicketGrantTime(Enterprise::TimeUtils::UtcNow());
    // Every change to an easy ranking may ask for the bonus; the saved flag makes all requests
    // after the first return 0.
    UserDifficultyManager->Ranked.Add(this, [this](UserDifficulty ranking) {
        if (ranking == UserDifficulty::Easy) GrantLowSkillBonusIfNeeded();
    });
}

int ObstacleArenaTicketManager::Balance() const {
    return GetTicketAccount().Balance;
}

// The ticket account must already be in the currency state, because the result is dereferenced
// directly.
CurrencyAccount& ObstacleArenaTicketManager::GetTicketAccount() const {
    return *CurrencyManager->CurrencyState()->GetAccount(TicketId);
}

// A cost of 0, or a negative one read as 0, makes entry free.
int ObstacleArenaTicketManager::TournamentEntryTicketCost() const {
    return Setting(GlobalObstacleArenaConfig->TournamentEntryTicketCost);
}

int ObstacleArenaTicketManager::ContinueTournamentTicketCost() const {
    return Setting(GlobalObstacleArenaConfig->ContinueTournamentTicketCost);
}

int ObstacleArenaTicketManager::InitialTicketsAmount() const {
    return Setting(GlobalObstacleArenaConfig->InitialTicketsAmount);
}

int ObstacleArenaTicketManager::LowSkillBonusTicketAmount() const {
    return Setting(GlobalObstacleArenaConfig->LowSkillBonusTicketAmount);
}

int ObstacleArenaTicketManager::FreeTicketCap() const {
    return Setting(GlobalObstacleArenaConfig->FreeTicketCap);
}

int ObstacleArenaTicketManager::AdTicketRewardAmount() const {
    return Setting(GlobalObstacleArenaConfig->AdTicketRewardAmount);
}

Engine::TimeSpan ObstacleArenaTicketManager::FreeTicketInterval() const {
    return Engine::TimeSpan::FromSeconds(Setting(GlobalObstacleArenaConfig->FreeTicketIntervalSeconds));
}

bool ObstacleArenaTicketManager::InitialTicketsGranted() const {
    return Enterprise::SavedDataDamage::ReadGranted(*Preferences, InitialTicketsGrantedKey);
}

bool ObstacleArenaTicketManager::LowSkillBonusGranted() const {
    return Enterprise::SavedDataDamage::ReadGranted(*Preferences, LowSkillBonusGrantedKey);
}

bool ObstacleArenaTicketManager::HasEnoughTickets(int amount) const {
    return Balance() >= std::max(0, amount);
}

// Takes all or nothing: with a balance of 2, a cost of 3 returns false and leaves the 2 in place.
// A cost of 0 succeeds without a currency transaction.
bool ObstacleArenaTicketManager::TrySpendTickets(int amount, const std::string& source) {
    amount = std::max(0, amount);
    if (Balance() < amount) return false;
    if (amount > 0) CurrencyManager->TakeCurrency(TicketId, amount, TicketId, source);
    return true;
}

int ObstacleArenaTicketManager::GrantTickets(int amount, const std::string& source) {
    amount = std::max(0, amount);
    if (amount > 0) CurrencyManager->GotFreeCurrency(TicketId, amount, TicketId, source);
    return amount;
}

int ObstacleArenaTicketManager::GrantOnce(const char* flagKey, int amount, const std::string& source) {
    if (Enterprise::SavedDataDamage::ReadGranted(*Preferences, flagKey)) return 0;
    // The flag's two copies and the tickets reach the disk in one commit.
    const Engine::KeyValueStore::Step step;
    // The flag is set even when the amount is 0, so raising the setting later pays nothing to a
    // player already marked.
    Enterprise::SavedDataDamage::WriteGranted(*Preferences, flagKey);
    return GrantTickets(amount, source);
}

int ObstacleArenaTicketManager::GrantInitialTicketsIfNeeded() {
    return GrantOnce(InitialTicketsGrantedKey, InitialTicketsAmount(), "initial-grant");
}

// Sets the flag without giving tickets, after which GrantInitialTicketsIfNeeded returns 0.
void ObstacleArenaTicketManager::MarkInitialTicketsGranted() {
    Enterprise::SavedDataDamage::WriteGranted(*Preferences, InitialTicketsGrantedKey);
}

int ObstacleArenaTicketManager::GrantLowSkillBonusIfNeeded() {
    return GrantOnce(LowSkillBonusGrantedKey, LowSkillBonusTicketAmount(), "low-skill-bonus");
}

// Empty until a first stamp is saved. The result carries the UTC kind, to match the UtcNow it is
// compared with.
std::optional<Engine::DateTime> ObstacleArenaTicketManager::LastFreeTicketGrantTime() const {
    if (!Preferences->HasKey(LastFreeTicketGrantTimeKey)) return std::nullopt;
    return Preferences->GetDateTime(LastFreeTicketGrantTimeKey).WithKind(Engine::DateTimeKind::Utc);
}

void ObstacleArenaTicketManager::SetLastFreeTicketGrantTime(Engine::DateTime time) {
    Preferences->Set(LastFreeTicketGrantTimeKey, time);
    Preferences->Save();
}

// Pays one ticket for each whole interval since the stamp, up to the cap. With a cap of 5, a
// balance of 2 and an interval of 1 hour, 2.5 hours give 2 tickets, and 10 hours give 3.
int ObstacleArenaTicketManager::GrantFreeTicketsIfAvailable(std::optional<Engine::DateTime> when) {
    const Engine::DateTime now = when.value_or(Enterprise::TimeUtils::UtcNow());
    const int cap = FreeTicketCap();
    const Engine::TimeSpan interval = FreeTicketInterval();
    // A zero cap or interval turns the refill off; this also keeps the division below from
    // dividing by zero.
    if (cap == 0 || interval <= Engine::TimeSpan::Zero()) return 0;
    const int balance = Balance();
    if (balance >= cap) {
        // Time spent at the cap never counts towards a ticket.
        SetLastFreeTicketGrantTime(now);
        return 0;
    }
    const Engine::DateTime last = LastFreeTicketGrantTime().value_or(now);
    const Engine::TimeSpan elapsed = now - last;
    // A clock set back makes the elapsed time negative, which also ends here and leaves the stamp
    // alone.
    if (elapsed < interval) return 0;
    const int64_t intervals = elapsed.Ticks() / interval.Ticks();
    // The minimum is taken in 64 bits, so the narrowing to int sees at most the room left under
    // the cap.
    const int amount = static_cast<int>(std::min<int64_t>(cap - balance, intervals));
    if (amount <= 0) return 0;
    // Below the cap the stamp moves by the paid intervals only, so in the 2.5-hour case the spare
    // half hour still counts. A refill that reaches the cap drops the remainder and stamps the
    // present.
    Preferences->Set(LastFreeTicketGrantTimeKey, balance + amount < cap ? last + interval * amount : now);
    GrantTickets(amount, "free-refill");
    Preferences->Save();
    return amount;
}

// Zero means that the cap is reached, the refill is off or a ticket is already due. Without a
// stamp a full interval is counted from now.
Engine::TimeSpan ObstacleArenaTicketManager::GetTimeUntilNextFreeTicket() const {
    const Engine::TimeSpan interval = FreeTicketInterval();
    if (IsFreeTicketCapReached() || interval <= Engine::TimeSpan::Zero()) return Engine::TimeSpan::Zero();
    const Engine::DateTime now = Enterprise::TimeUtils::UtcNow();
    const Engine::TimeSpan left = Engine::Countdown::Between(now, LastFreeTicketGrantTime().value_or(now) + interval);
    return left > Engine::TimeSpan::Zero() ? left : Engine::TimeSpan::Zero();
}

} // namespace Korvalen::Brisklane
