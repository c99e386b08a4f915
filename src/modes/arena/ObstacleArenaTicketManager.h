#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "engine/core/time/DateTime.h"

#include <optional>
#include <string>

namespace Korvalen::Enterprise {
class IPreferences;
}

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class UserDifficultyManager;
struct CurrencyAccount;
struct GlobalObstacleArenaConfig;

/// The tickets that admit the player to the obstacle arena: what entry and continues cost, a starting grant, a bonus
/// for a struggling player, tickets for a video, and a free refill of one ticket an interval up to a cap. The balance
/// is the "obstacle-arena-ticket" account of the currency manager. Times are UTC. Main thread only.
class ObstacleArenaTicketManager : public Engine::Trackable {
public:
    static constexpr const char* InitialTicketsGrantedKey = "ObstacleArenaTicketManager.InitialTicketsGranted";
    static constexpr const char* LowSkillBonusGrantedKey = "ObstacleArenaTicketManager.LowSkillBonusGranted";
    static constexpr const char* LastFreeTicketGrantTimeKey = "ObstacleArenaTicketManager.LastFreeTicketGrantTime";

    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<Brisklane::GlobalObstacleArenaConfig> GlobalObstacleArenaConfig;
    /// Ranks the player's skill; a player ranked easy gets the bonus.
    Dep<Brisklane::UserDifficultyManager> UserDifficultyManager;

    void Init();

    int Balance() const;
    CurrencyAccount& GetTicketAccount() const;
    int TournamentEntryTicketCost() const;
    int ContinueTournamentTicketCost() const;
    int InitialTicketsAmount() const;
    int LowSkillBonusTicketAmount() const;
    int FreeTicketCap() const;
    int AdTicketRewardAmount() const;
    Engine::TimeSpan FreeTicketInterval() const;
    bool InitialTicketsGranted() const;
    bool LowSkillBonusGranted() const;
    bool IsFreeTicketCapReached() const { return Balance() >= FreeTicketCap(); }

    bool HasEnoughTickets(int amount) const;
    bool HasEnoughTicketsForTournamentEntry() const { return HasEnoughTickets(TournamentEntryTicketCost()); }
    bool HasEnoughTicketsForContinueTournament() const { return HasEnoughTickets(ContinueTournamentTicketCost()); }
    bool TrySpendTickets(int amount, const std::string& source);
    bool TrySpendTournamentEntryTicket() { return TrySpendTickets(TournamentEntryTicketCost(), "tournament-entry"); }
    bool TrySpendContinueTournamentTicket() {
        return TrySpendTickets(ContinueTournamentTicketCost(), "continue-tournament");
    }
    bool TrySpendContinueRunTicket() { return TrySpendTickets(ContinueTournamentTicketCost(), "continue-run"); }

    /// Returns what was granted.
    int GrantTickets(int amount, const std::string& source);
    int GrantInitialTicketsIfNeeded();
    void MarkInitialTicketsGranted();
    int GrantAdTicketReward() { return GrantTickets(AdTicketRewardAmount(), "ad-reward"); }
    /// Gives a struggling player some extra tickets, once.
    int GrantLowSkillBonusIfNeeded();
    /// Without a time, the frame's.
    int GrantFreeTicketsIfAvailable(std::optional<Engine::DateTime> now = std::nullopt);
    void SetLastFreeTicketGrantTime(Engine::DateTime time);
    Engine::TimeSpan GetTimeUntilNextFreeTicket() const;

private:
    int Setting(int value) const { return value < 0 ? 0 : value; }
    std::optional<Engine::DateTime> LastFreeTicketGrantTime() const;
    /// Sets a once-only flag, kept twice, and grants in one commit, so that a kill in between neither loses nor repeats
    /// them, and damage to one copy of the flag does not pay it again.
    int GrantOnce(const char* flagKey, int amount, const std::string& source);
};

} // namespace Korvalen::Brisklane
