#pragma once

#include <memory>

namespace Korvalen::Brisklane {

class DiggingEventConfig;

/// What the shop asks of the digging event, which stands above it: its manager offers itself under this class too, so
/// that the shop reaches it without its header.
class MetaDiggingEvent {
public:
    virtual bool Enabled() = 0;
    /// None without an event.
    virtual std::shared_ptr<Brisklane::DiggingEventConfig> DiggingEventConfig() const = 0;
    /// Whether the roulette's next prize is the event's tokens.
    virtual bool ForceRouletteTokenReward() = 0;
    virtual void SetForceRouletteTokenReward(bool force) = 0;

protected:
    ~MetaDiggingEvent() = default;
};

} // namespace Korvalen::Brisklane
