#pragma once

#include "states/gameover/BaseGameOverState.h"
#include "ui/run/gameover/ExtractionGameOverUiController.h"

namespace Korvalen::Engine {
class SceneObject;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class ExtractionModeManager;
class TransportMetaCollectionManager;
enum class ExtractionGameMode;

/// The result of an extraction run. On entry it settles what the run brought out: everything when the runner got
/// away; when he was caught, the gold and diamonds in the hybrid mode and nothing in the hardcore one. It offers no
/// doubling, and leads back to the event's screen.
class ExtractionGameOverState : public BaseGameOverState {
public:
    static constexpr const char* SceneTemplate = "TemplatedScenes/ExtractionGameOver";

    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;

    ExtractionGameOverState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager);

    Ref<ExtractionGameOverUiController> UiController() const;
    const ExtractionGameOverStateData& GameOverStateData() const { return _gameOverStateData; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

protected:
    int NumberOfEarnedGoldBars() const override;
    std::string DoubleGoldBarsAnalyticsItemId() const override { return "run"; }

private:
    ExtractionGameOverStateData SettleRewards();
    void Credit(const char* currencyId, int amount);
    void PlayCharacterGameOverAnimation();
    void OnCharacterShow();
    void ResetTransport();
    ExtractionGameMode GameMode() const;

    ExtractionGameOverStateData _gameOverStateData;
    Ref<Engine::SceneObject> _instantiatedScene;
};

} // namespace Korvalen::Brisklane
