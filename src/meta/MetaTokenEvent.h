#pragma once

#include <memory>

namespace Korvalen::Brisklane {

class TokenEventConfig;

/// What the shop and the collection ask of the token event, which stands above them: its manager offers itself under
/// this class too, so that they reach it without its header.
class MetaTokenEvent {
public:
    /// Read afresh each time: the first read that finds the event running reports its start.
    virtual bool Enabled() = 0;
    /// None without an event.
    virtual std::shared_ptr<TokenEventConfig> Configuration() const = 0;
    /// Whether the roulette's next prize is the event's tokens.
    virtual bool ForceRouletteTokenReward() = 0;
    virtual void SetForceRouletteTokenReward(bool force) = 0;

protected:
    ~MetaTokenEvent() = default;
};

} // namespace Korvalen::Brisklane
