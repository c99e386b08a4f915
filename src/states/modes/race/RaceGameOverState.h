#pragma once

#include "states/gameover/BaseGameOverState.h"
#include "ui/run/gameover/RaceGameOverUiController.h"

namespace Korvalen::Engine {
class SceneObject;
}

namespace Korvalen::Brisklane {

class BaseDialogState;
class CharacterInstance;

/// The result of a race: the three finishers stand on a podium over the screen, in finishing order, and the gold can
/// be doubled as after an endless run. The opponents' characters go when the result is left for anything but the
/// shop.
class RaceGameOverState : public BaseGameOverState {
public:
    static constexpr const char* SceneTemplate = "TemplatedScenes/RaceGameOver";
    static constexpr int MaxVaults = 4;

    RaceGameOverState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager);

    Ref<RaceGameOverUiController> UiController() const;
    const std::vector<Ref<CharacterInstance>>& ShownCharacters() const { return _shownCharacters; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnVisibleEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnAppResume() override;
    bool ReleasesUnusedResourcesOnEnter() const override { return true; }
    bool IsOverOnceLeft() const override { return true; }

protected:
    int NumberOfEarnedGoldBars() const override;
    std::string DoubleGoldBarsAnalyticsItemId() const override { return "race"; }
    void CloseGameOverAndRestartRun() override;

private:
    std::optional<ProgressBarControllerInitData> RaceProgressBarData() const;
    void ShowCharacters();
    void HideCharacters();
    void ResizeCharacters(int bannerHeight);
    void PlaceCharacters();
    Vector3 AnchorToWorld(const Engine::Transform& anchor) const;
    void OnDialogEnter(BaseDialogState* state, const Payload& data);
    void OnDialogExit(BaseDialogState* state, const Payload& data);

    std::vector<Ref<CharacterInstance>> _characterInstances;
    std::vector<Ref<CharacterInstance>> _shownCharacters;
    std::vector<std::optional<Vector3>> _cachedCharacterUiPositions;
    bool _characterAnimationInitialized = false;
    Ref<Engine::SceneObject> _instantiatedScene;
};

} // namespace Korvalen::Brisklane
