#pragma once

namespace Korvalen::Brisklane {

/// The tickets that admit the player to the obstacle arena.
class ObstacleArenaTicketManager {
public:
    /// Gives a struggling player some extra tickets, once.
    void GrantLowSkillBonusIfNeeded();
};

} // namespace Korvalen::Brisklane
