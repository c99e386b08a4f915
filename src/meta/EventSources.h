#pragma once

#include <memory>
#include <string>

namespace Korvalen::Brisklane {

class DiggingEventConfig;
class SevenDaysSignInConfig;
class TokenEventConfig;

// What the shop and the collection ask of the timed events, the races and the missions, which stand above them: each
// of those managers offers itself under its class here too, so that the shop and the collection reach it without its
// header.

class MetaTokenEvent {
public:
    /// Read afresh each time: the first read that finds the event running reports its start.
    virtual bool Enabled() = 0;
    /// None without an event.
    virtual std::shared_ptr<TokenEventConfig> Configuration() const = 0;
    virtual bool IsActive(const std::string& eventId) = 0;
    virtual bool IsActiveTokenEventRewardSkin(const std::string& characterId) = 0;
    /// Whether the roulette's next prize is the event's tokens.
    virtual bool ForceRouletteTokenReward() = 0;
    virtual void SetForceRouletteTokenReward(bool force) = 0;

protected:
    ~MetaTokenEvent() = default;
};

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

class MetaSignIn {
public:
    /// Also counts today's visit.
    virtual bool IsAvailable() = 0;
    /// None without an event.
    virtual std::shared_ptr<SevenDaysSignInConfig> Config() const = 0;

protected:
    ~MetaSignIn() = default;
};

class MetaWeeklyRace {
public:
    virtual bool IsEnabled() const = 0;
    /// Reports points that a race earned towards the week's, with the week's balance after them.
    virtual void AddWeeklyRacePointsEvent(const std::string& place, int points, int balance) = 0;

protected:
    ~MetaWeeklyRace() = default;
};

class MetaLavaPass {
public:
    /// Once the store has paid for floor is lava's pass.
    virtual void LavaPassBought() = 0;

protected:
    ~MetaLavaPass() = default;
};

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
    virtual std::string RandomNickname(bool chinese) const = 0;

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
