#pragma once

namespace Korvalen::Brisklane {

/// What the skill ranking hands a player whom it finds struggling: the arena's ticket manager offers itself under this
/// class too, so that the ranking reaches it without its header.
class LowSkillBonus {
public:
    /// Gives a struggling player some extra tickets, once.
    virtual int GrantLowSkillBonusIfNeeded() = 0;

protected:
    ~LowSkillBonus() = default;
};

} // namespace Korvalen::Brisklane
