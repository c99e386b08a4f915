#pragma once

#include "flow/popups/IDeepLinkState.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/states/CommonGameState.h"
#include "states/modes/extraction/ExtractionModeController.h"
#include "ui/run/extraction/ExtractionModeUiController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class SceneObject;
struct Rect;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskPersistenceManager;
class BrskVideoClipManager;
class CachedSprite;
class Character3DManager;
class CharacterSelectionManager;
class ExtractionModeManager;
class SharedEventsManager;
class VaultManager;
class YardManager;
struct ExtractionModeReward;

/// The extraction event's screen: the characters of its reward tracks lined up over the yard, the centred one's
/// progress and claim, a trial run for a video, the rules, and the start of a run. It is entered from home and from
/// the run, comes back after a run's result and after a vault of the track, and may open by itself once an event.
class ExtractionModeState : public CommonGameState<ExtractionModeController, ExtractionModeUiController>,
                            public IMasterPopupState,
                            public IDeepLinkState {
public:
    static constexpr const char* SceneTemplate = "TemplatedScenes/ExtractionMode";
    static constexpr float RulesDialogDelay = 2;
    /// How long a trial that a video paid for waits for the event that replaces an ended one.
    static constexpr float OwedTrialPatienceSeconds = 10;

    using CommonGameState::CommonGameState;

    Dep<Brisklane::CharacterSelectionManager> CharacterSelectionManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<BrskPersistenceManager> PersistenceManager;

    std::optional<std::string> LoadLevelName() const override { return std::nullopt; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;
    bool CanEnqueueMasterPopup(const std::string&, const std::string&) override { return true; }
    bool CanOpenDeepLink(const std::string& previousStateName, const std::string& currentStateName) override;

    /// The group in the middle, by its index among the reward groups.
    int SelectedCharacterIndex() const { return _selectedCharacterIndex; }
    const std::vector<std::string>& AllowedCharacterIds() const { return _allowedCharacterIds; }
    /// One entry a slot: the group's character, or none past either end.
    const ExtractionModeController::Characters& LoadedCharacters() const { return _loadedCharacters; }

protected:
    bool CanOpenPopups(BaseGameState*) const override { return false; }

private:
    void ExitState();
    void ShowHomeScene();
    void LoadCharacters();
    void UnloadCharacter(const Ref<CharacterInstance>& character);
    void UnloadCharacters();
    Ref<CharacterInstance> LoadCharacterOf(int group);
    void SetCharacterPositions();
    void SetCharactersAnimations(bool playSelection);
    void SetCenterGear(bool visible);
    Ref<CharacterInstance> CenterCharacter() const;
    void StartMoving();
    void TryGoToNextCharacter();
    void TryGoToPreviousCharacter();
    void RefreshUi();
    void RefreshRewardProgress();
    void RefreshClaimCache();
    void SetTrialCharacterImage();
    void TryGetReward();
    /// Shows what the manager paid for the parts, and opens what it leads to.
    void ShowReward(const std::shared_ptr<ExtractionModeReward>& paid);
    void ShowCharacter(const ExtractionModeReward& reward);
    void OpenVault();
    void StartRun(const std::optional<std::string>& characterId);
    void HandleWatchVideoAction();
    void SendVideoOfferEvent(std::string_view eventId);
    void OnResolutionChanged(const Engine::Rect& rect);

    Ref<Engine::SceneObject> _instantiatedScene;
    std::vector<std::string> _allowedCharacterIds;
    int _selectedCharacterIndex = 0;
    ExtractionModeController::Characters _loadedCharacters;
    bool _isMovingCharacters = false;
    std::vector<bool> _enoughToClaimRewardStateCache;
    std::shared_ptr<CachedSprite> _trialCharacterCachedSprite;
    bool _currVideoBtnVisibility = false;
    bool _hasPendingTrialRun = false;
    float _owedTrialSeconds = 0;
    bool _shouldOpenRulesDialog = false;
    float _openRulesDialogTimer = 0;
};

} // namespace Korvalen::Brisklane
