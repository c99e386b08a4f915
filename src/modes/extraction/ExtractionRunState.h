#pragma once

#include "engine/core/Dep.h"
#include "runner/RunModeState.h"

#include <memory>

namespace Korvalen::Brisklane {

class ExtractionModeManager;
class ExtractionPointTutorialController;
class GameController;

/// What an extraction run keeps while it runs: the event that the run plays, with the layout and loot that its track
/// takes, and the tutorial that leads a first runner into an extraction point.
class ExtractionRunState final : public RunModeState {
public:
    explicit ExtractionRunState(GameController& game);
    ~ExtractionRunState() override;

    /// The extraction's state of the run that `game` has been given. Throws when that run is of another kind.
    static ExtractionRunState& Of(const GameController& game);

    const Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;
    const std::unique_ptr<Brisklane::ExtractionPointTutorialController> ExtractionPointTutorialController;

    std::shared_ptr<ExtractionModeLiveOpsConfig> ExtractionEvent() const override;
    Ref<PlaceableObject> MissionPointLoot(ExtractionModeStage stage) override;

    void StartRun() override;
    void Pause() override;
    void Resume() override;
    void OnExtractionPointEntered() override;
    void EndRun() override;

private:
    GameController& _game;
};

} // namespace Korvalen::Brisklane
