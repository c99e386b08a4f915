/*
 * Keeps an arena ticket account that stays empty: the balance is 0, spending fails and the grants
 * add nothing.
 */
#include "modes/arena/ObstacleArenaTicketManager.h"

namespace Korvalen::Brisklane {

void ObstacleArenaTicketManager::Init() {}

int ObstacleArenaTicketManager::Balance() const {
    return 0;
}

int ObstacleArenaTicketManager::TournamentEntryTicketCost() const {
    return 0;
}

// The answer is fixed, not computed: a balance of 0 against a cost of 0 would pass a test for
// balance >= cost.
bool ObstacleArenaTicketManager::HasEnoughTicketsForTournamentEntry() const {
    return false;
}

bool ObstacleArenaTicketManager::HasEnoughTicketsForContinueTournament() const {
    return false;
}

bool ObstacleArenaTicketManager::TrySpendContinueRunTicket() {
    return false;
}

int ObstacleArenaTicketManager::AdTicketRewardAmount() const {
    return 0;
}

void ObstacleArenaTicketManager::GrantAdTicketReward() {}

void ObstacleArenaTicketManager::GrantInitialTicketsIfNeeded() {}

void ObstacleArenaTicketManager::GrantFreeTicketsIfAvailable() {}

void ObstacleArenaTicketManager::GrantLowSkillBonusIfNeeded() {}

// This default span is not a countdown; GrantFreeTicketsIfAvailable gives nothing when it runs
// out.
Engine::TimeSpan ObstacleArenaTicketManager::GetTimeUntilNextFreeTicket() const {
    return {};
}

} // namespace Korvalen::Brisklane
