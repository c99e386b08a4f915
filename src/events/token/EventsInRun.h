#pragma once

#include "engine/core/Dep.h"
#include "events/RunEvents.h"

namespace Korvalen::Brisklane {

class RunnerReskinManager;
class TokenEventManager;

/// The token event's and the seasonal looks' part of every run, offered to the run as its `RunEvents`, with the part
/// of the event that, while it runs, takes the token event's place on the track.
class EventsInRun final : public RunEvents {
public:
    Dep<Brisklane::RunTokenTakeover> RunTokenTakeover;
    Dep<Brisklane::RunnerReskinManager> RunnerReskinManager;
    Dep<Brisklane::TokenEventManager> TokenEventManager;

    std::optional<RunToken> Token() override;
    float TokenSpawnProbability() override;
    RunTokenLook TokenLook(bool takenOver) const override;
    std::optional<RunDoubleUp> DoubleUp() override;
    int TokensPerInteractiveObstacle(const PlaceableObject& obstacle) const override;
    void PrepareRun(RunnerStateData& run, bool isEndless) override;

    std::optional<std::string> TokenEventId() override;
    bool IsSummerSportsActive() override;
    bool IsCarnivalActive() override;
    bool IsSportsLeagueActive() override;
    bool IsRestoreThePlanetActive() override;
    bool AreInteractableObstaclesActive() override;

    void StartHud(IRunnerHud& hud) override;
    void OnRunEnded() override;

    std::optional<RunResultTokens> ResultTokens() override;
    std::optional<ProgressBarControllerInitData> RungProgress(int tokens, int collected, bool fallbackPicture) override;
    Engine::Sprite* TokenPicture() override;
    GameAction TokensScreen() override;
    std::optional<GameAction> TakeStartScreen(RunnerStateData& run) override;
    std::optional<GameAction> OpensTokensScreen(GameAction action) override;
    std::optional<std::string> ExitType(std::string_view stateName) const override;
};

} // namespace Korvalen::Brisklane
