#pragma once

#include "backend/persistence/PersistenceType.h"
#include "flow/popups/IMasterPopupState.h"
#include "flow/states/BaseUiState.h"
#include "ui/home/settings/RestoreStateUiController.h"

namespace Korvalen::Enterprise {
class IAppSession;
}

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskPersistenceManager;
class BrskUser;
class BrskUserCurrencyStateManager;
class Character3DManager;
class CustomizationsManager;
class EventTokens;
class MissionManager;
class RemoteRestoreConflictManager;
class ShopManager;
class UserDifficultyManager;
class VaultManager;
class YardManager;

/// Lets the player choose between the game on this device and a saved one from the backend or the cloud. It can be
/// left only by choosing. The enter data true means that a cloud copy has been restored already, so that the choice
/// is between that and starting anew.
class RestoreState : public BaseUiState<RestoreStateUiController>, public IMasterPopupState {
public:
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::CustomizationsManager> CustomizationsManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<Brisklane::EventTokens> EventTokens;
    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::ShopManager> ShopManager;
    Dep<Brisklane::MissionManager> MissionManager;
    Dep<Brisklane::UserDifficultyManager> UserDifficultyManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::BrskUserCurrencyStateManager> BrskUserCurrencyStateManager;
    Dep<Brisklane::RemoteRestoreConflictManager> RemoteRestoreConflictManager;
    Dep<Enterprise::IAppSession> AppSession;

    using BaseUiState::BaseUiState;

    void Init();
    /// Makes every manager read the player's record again.
    void Restore();
    bool CanOpen() const;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   MasterPopupResolution& resolution) override;

    std::optional<std::string> LoadLevelName() const override { return "Restore"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnAction(GameAction action, const Payload& data) override;

private:
    using Confirmation = RestoreStateUiController::Confirmation;

    bool IsOnlyCloudPending() const;
    bool IsAutomaticCloudRestorePending() const;
    /// None unless exactly one kind of restore is pending.
    std::shared_ptr<BrskUser> Candidate() const;
    void OnRestored();

    void ShowUserComparison(const BrskUser& oldGame, const BrskUser& currentGame);
    void AskToConfirm(const Confirmation& confirmation);
    void Reconsider(const Confirmation& confirmation);
    void KeepCurrentGame();
    void TakeOldGame();
    void BeginRestore();
    void GoHomeAfter(const Confirmation& confirmation);
    void ResetToNewUser();

    std::unique_ptr<Engine::Trackable> _entityEvents;
    PersistenceType _restoreTypePending{};
    bool _restoreInProgress = false;
    bool _isAutomaticCloudRestore = false;
    bool HasCloudRestore = false;
};

} // namespace Korvalen::Brisklane
