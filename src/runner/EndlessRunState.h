#pragma once

#include "runner/RunModeState.h"

#include <optional>

namespace Korvalen::Brisklane {

class GameController;
class RacoonChaseWorldController;

enum class HeadStartState { StartWhite, InWhite, ClearAll, WarpEffect, EndWhite, ShowAll };

/// What an endless run keeps while it runs: the head start that warps the runner ahead through a flash of white, and
/// the fight with the robber once the runner has caught him, which a chase world's controller takes part in.
class EndlessRunState final : public RunModeState {
public:
    explicit EndlessRunState(GameController& game) : _game(game) {}

    /// The endless run's state of the run that `game` has been given. Throws when that run is of another kind.
    static EndlessRunState& Of(const GameController& game);

    // The head start
    /// Starts the warp from the start world; throws once the runner has left it.
    void TriggerHeadStart();
    /// Ends a warp that is still under way at once, as the run ends.
    void RemoveHeadStartEffects();
    bool InHeadStart() const override { return _inHeadStart; }
    bool TryUpdateInstead(bool paused) override;

    // The robber fight
    void OnRobberFightStart() override;
    void HitRobber() override;
    void OnRobberFightEnd(bool perfectEnd) override;

    void UpdateWorld(float deltaTime) override;
    void Pause() override { SetHeadStartFadesPaused(true); }
    void Resume() override { SetHeadStartFadesPaused(false); }
    void StopRun() override { RemoveHeadStartEffects(); }

private:
    void UpdateHeadStart();
    void SetUpWarp();
    void OnHeadStartEnd();
    void SetHeadStartFadesPaused(bool paused);

    GameController& _game;
    bool _inHeadStart = false;
    HeadStartState _currentHeadStartState = HeadStartState::StartWhite;
    std::optional<float> _warpStartTime;
    /// The road ahead is cleared in the first frame after the warp.
    bool _forceClearForHeadStart = false;
    Ref<RacoonChaseWorldController> _racoonChaseWorldController;
};

} // namespace Korvalen::Brisklane
