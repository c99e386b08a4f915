#pragma once

#include "data/common/Nickname.h"

#include <memory>
#include <string>

namespace Korvalen::Brisklane {

// What the shop and the collection ask of the timed events, the races and the missions, which stand above them: each
// of those managers offers itself under its class here too, so that the shop and the collection reach it without its
// header. A class that one event alone offers has a header of its own beside this one, named after it.

class MetaMissions {
public:
    /// Tells each of the current missions that the player opened a vault.
    virtual void OpenedVault() = 0;

protected:
    ~MetaMissions() = default;
};

class MetaNicknames {
public:
    /// A name for a player who has not chosen one, from the Chinese list or the other.
    virtual Nickname RandomNickname(bool chinese) const = 0;

protected:
    ~MetaNicknames() = default;
};

class MetaReskins {
public:
    /// Works out afresh which of the run's seasonal looks are on.
    virtual void UpdateReskinsAvailability() = 0;

protected:
    ~MetaReskins() = default;
};

} // namespace Korvalen::Brisklane
