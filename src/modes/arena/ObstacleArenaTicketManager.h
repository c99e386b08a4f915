#pragma once

#include "engine/core/Ref.h"
#include "engine/core/time/DateTime.h"

namespace Korvalen::Brisklane {

/// The tickets that admit the player to the obstacle arena.
class ObstacleArenaTicketManager : public Engine::Trackable {
public:
    void Init();
    int Balance() const;
    int TournamentEntryTicketCost() const;
    bool HasEnoughTicketsForTournamentEntry() const;
    bool HasEnoughTicketsForContinueTournament() const;
    bool TrySpendContinueRunTicket();
    int AdTicketRewardAmount() const;
    void GrantAdTicketReward();
    void GrantInitialTicketsIfNeeded();
    void GrantFreeTicketsIfAvailable();
    /// Gives a struggling player some extra tickets, once.
    void GrantLowSkillBonusIfNeeded();
    Engine::TimeSpan GetTimeUntilNextFreeTicket() const;
};

} // namespace Korvalen::Brisklane
