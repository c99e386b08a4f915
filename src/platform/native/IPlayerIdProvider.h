#pragma once

#include "engine/core/Event.h"
#include "foundation/Enterprise.h"

#include <string>

namespace Korvalen::Enterprise {

/// The player id that restores and the player-state sync use. No state is sent while it is unresolved.
class IPlayerIdProvider {
public:
    Event<> OnPlayerIdUpdate;

    virtual ~IPlayerIdProvider() = default;

    virtual std::string UniquePlayerId() const = 0;
    virtual bool IsPlayerIdResolved() const = 0;
};

} // namespace Korvalen::Enterprise
