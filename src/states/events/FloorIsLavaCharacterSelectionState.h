#pragma once

#include "flow/popups/IDeepLinkState.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/states/CommonGameState.h"
#include "states/events/FloorIsLavaCharacterSelectionController.h"
#include "ui/events/lava/FloorIsLavaCharacterSelectionUiController.h"

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskVideoClipManager;
class Character3DManager;
class CharacterInstance;
class FloorIsLavaManager;
template <class Event>
class LiveActOf;
class CharacterSelectionManager;
class FloorIsLavaManager;
class PurchaseHelper;
class SharedEventsManager;
class YardManager;

/// Floor is lava's choice between its free character, who runs while free attempts last (then after a video, or for
/// diamonds where no videos are shown), and its pass character, who runs once the pass is bought. The carousel stands
/// in front of the yard, in a scene of its own that lives while the state does.
class FloorIsLavaCharacterSelectionState
    : public CommonGameState<FloorIsLavaCharacterSelectionController, FloorIsLavaCharacterSelectionUiController>,
      public IMasterPopupState,
      public IDeepLinkState {
public:
    static constexpr const char* ScreenId = "FloorIsLavaCharacterSelectionState";
    static constexpr float CheckAttemptsInterval = 1;
    static constexpr float MaxInactivityInterval = 3;

    using CommonGameState::CommonGameState;

    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;
    Dep<Brisklane::CharacterSelectionManager> CharacterSelectionManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<BrskCurrencyManager> CurrencyManager;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;
    bool CanOpenDeepLink(const std::string& previousStateName, const std::string& currentStateName) override;

    const std::vector<std::string>& AllowedCharacterIds() const { return _allowedCharacterIds; }
    int SelectedCharacterIndex() const { return _selectedCharacterIndex; }
    const std::vector<Ref<CharacterInstance>>& LoadedCharacters() const { return _loadedCharacters; }
    bool IsMovingCharacters() const { return _isMovingCharacters; }

private:
    void ShowYard();
    void LoadCarousel();
    void Move(bool next);
    void SetAnimations(bool playSelection);
    void RefreshUi();
    void SetMoving();
    void UnloadCharacter(const Ref<CharacterInstance>& character);
    Ref<CharacterInstance> LoadCharacter(const std::string& id);
    bool IsPremiumCentred() const;
    std::string CentredId() const;
    void TryStartRun(const LiveActOf<Brisklane::FloorIsLavaManager>& leave);
    void StartRun(const LiveActOf<Brisklane::FloorIsLavaManager>& leave, bool free, bool passCharacter);
    void HandleWatchVideoAction();
    void HandleGetAction(const LiveActOf<Brisklane::FloorIsLavaManager>& leave);
    void OnLavaPassPurchasePackChange();
    void OnLavaPassBought();
    void OnResolutionChanged(const Rect&);
    void SendVideoOffer(const std::string& eventId);

    std::vector<std::string> _allowedCharacterIds;
    std::vector<Ref<CharacterInstance>> _loadedCharacters;
    int _selectedCharacterIndex = 0;
    bool _isMovingCharacters = false;
    bool _hasPendingFreeRun = false;
    bool _watchVideoShown = false;
    /// Read from the event at each drawing: once it is over, the screen shows only the end.
    bool _eventOver = false;
    float _checkAttemptsTimer = 0;
    float _inactivityTimer = 0;
    Ref<Engine::SceneObject> _instantiatedScene;
};

} // namespace Korvalen::Brisklane
