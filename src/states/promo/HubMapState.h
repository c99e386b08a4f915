#pragma once

#include "engine/audio/AudioMixer.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/states/BaseUiState.h"
#include "hubmap/core/HubMapTypes.h"
#include "hubmap/scene/HubMapGameUiController.h"

#include <optional>

namespace Korvalen::Enterprise {
class DisplayObstructionsManager;
class UrlManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class GameAudioEventManager;

/// The town map that promotes the maker's other apps. It makes its scene from a template on each visit and destroys
/// it on leaving, except on the way to the game wall, whose slide it waits for.
class HubMapState : public BaseUiState<HubMapGameUiController>, public IMasterPopupState {
public:
    static constexpr const char* TemplatePath = "TemplatedScenes/HubMapState";

    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<Enterprise::DisplayObstructionsManager> DisplayObstructionsManager;
    Dep<Enterprise::UrlManager> UrlManager;

    using BaseUiState::BaseUiState;

    /// Makes the map's objects, ahead of entering the state.
    void LoadTemplatedScene();
    void UnLoadTemplatedScene();
    /// Where the map's sounds play; none while its screen is not loaded.
    std::optional<Engine::AudioMixerGroup> HubMapSfxOutput() const;
    Enterprise::HubMapEntryPoint EntryPoint() const { return _entryPoint; }
    const Ref<Engine::SceneObject>& InstantiatedScene() const { return _instantiatedScene; }

    bool IsOverOnceLeft() const override { return true; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnVisibleEnter(BaseGameState* previousState, const Payload& data) override;
    void OnPreExit(BaseGameState* nextState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override {}

    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;

private:
    void ExitState();
    void ShowNoInternetDialog();
    void SetRaycasterEnabled(bool enabled);

    Ref<Engine::SceneObject> _loadedScene;
    Ref<Engine::SceneObject> _instantiatedScene;
    Enterprise::HubMapEntryPoint _entryPoint = Enterprise::HubMapEntryPoint::GridButton;
};

} // namespace Korvalen::Brisklane
