#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/core/time/DateTime.h"
#include "flow/GameAction.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Engine {
class Material;
class Mesh;
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class IRunnerHud;
class PlaceableObject;
struct ProgressBarControllerInitData;
struct RunnerStateData;

/// The token that a run's track scatters.
struct RunToken {
    /// Its template's pickup.
    Ref<PlaceableObject> Pickup;
    /// It is the token of an event that takes the token event's place, under that event's look.
    bool TakenOver = false;
    /// Each one counts twice.
    bool DoubleUp = false;
};

/// How the running event's token looks on the track. No mesh keeps the pickup's own, no material the tokens' usual one.
struct RunTokenLook {
    Engine::Mesh* Mesh = nullptr;
    Engine::Material* Material = nullptr;
    std::optional<Color> Glow;
};

/// The token event's offer to count every token twice until it ends, as the run's start shows it.
struct RunDoubleUp {
    Engine::Sprite* Token = nullptr;
    /// The time of day at which it ends.
    TimeSpan EndTime;
};

/// The card on a run's result screen that counts the tokens that it took.
struct RunResultTokens {
    Engine::Sprite* Token = nullptr;
    /// The token event climbs rungs, towards which the card shows a bar.
    bool ClimbsRungs = false;
};

/// An event whose own tokens, while it runs, take the token event's place on a run's track, on its HUD counter and
/// on the result card, and whose screen the result opens. It offers itself under this class to the events' part of
/// a run, which asks it before the token event.
class RunTokenTakeover {
public:
    /// It runs, and the run's tokens are its own.
    virtual bool TakesOver() = 0;
    virtual Ref<PlaceableObject> TokenPickup() = 0;
    virtual float TokenSpawnProbability() = 0;
    virtual RunTokenLook TokenLook() const = 0;
    /// Shows or hides its counter on a starting run's HUD.
    virtual void StartHud(IRunnerHud& hud) = 0;
    virtual RunResultTokens ResultTokens() = 0;
    virtual GameAction TokensScreen() = 0;

protected:
    ~RunTokenTakeover() = default;
};

/// What the timed events add to a run, whatever its kind: the token that the track scatters (the token event's, or
/// the digging event's under its own look), the token event's themes that change segments, props and rewards, the
/// count of runs that the seasonal looks follow, and the card of the run's tokens on its result screen. The events
/// offer it under this class, so that a run names none of them.
class RunEvents {
public:
    // The tokens on the track
    /// None when neither event is on.
    virtual std::optional<RunToken> Token() = 0;
    /// The chance that an opportunity on the track places a token; 0 with neither event on.
    virtual float TokenSpawnProbability() = 0;
    virtual RunTokenLook TokenLook(bool takenOver) const = 0;
    /// None when the token event is off or does not double its tokens.
    virtual std::optional<RunDoubleUp> DoubleUp() = 0;
    virtual int TokensPerInteractiveObstacle(const PlaceableObject& obstacle) const = 0;
    /// Readies a new run's record for the events: which event its token serves and whether it counts twice, and,
    /// for a kind other than the endless run, no way back to the token event's screen.
    virtual void PrepareRun(RunnerStateData& run, bool isEndless) = 0;

    // The token event's themes
    /// The running token event's id; none when it is off.
    virtual std::optional<std::string> TokenEventId() = 0;
    virtual bool IsSummerSportsActive() = 0;
    virtual bool IsCarnivalActive() = 0;
    virtual bool IsSportsLeagueActive() = 0;
    virtual bool IsRestoreThePlanetActive() = 0;
    virtual bool AreInteractableObstaclesActive() = 0;

    /// A run's HUD starts: the events' counters and the icon of a token among the rewards.
    virtual void StartHud(IRunnerHud& hud) = 0;
    /// A run has ended.
    virtual void OnRunEnded() = 0;

    // The result screens
    /// The card of the run's tokens, none with neither event on: the digging event's while it runs. Reading it
    /// settles a rung of the token event that the player's tokens have reached.
    virtual std::optional<RunResultTokens> ResultTokens() = 0;
    /// The bar from the `tokens` held before the run's `collected` towards the token event's next rung; none without
    /// a rung to climb. With `fallbackPicture`, a rung whose reward falls back shows the fallback's picture.
    virtual std::optional<ProgressBarControllerInitData> RungProgress(int tokens, int collected,
                                                                      bool fallbackPicture) = 0;
    /// The running token event's own picture, beside the race's tokens; none without the event.
    virtual Engine::Sprite* TokenPicture() = 0;
    /// The action that opens the screen of the event whose tokens the run took: the digging board while it runs.
    virtual GameAction TokensScreen() = 0;
    /// The action that opens the event's screen which started the run, to which closing the result goes back instead
    /// of home; none for home. Asking forgets it, so that the next run's result goes home.
    virtual std::optional<GameAction> TakeStartScreen(RunnerStateData& run) = 0;
    /// Takes the action of the result card's tokens, and gives the action that opens their screen
    /// (`TokensScreen`); none for any other action.
    virtual std::optional<GameAction> OpensTokensScreen(GameAction action) = 0;
    /// How the analytics name leaving a result for the event's screen of that class; none for any other screen.
    virtual std::optional<std::string> ExitType(std::string_view stateName) const = 0;

protected:
    ~RunEvents() = default;
};

} // namespace Korvalen::Brisklane
