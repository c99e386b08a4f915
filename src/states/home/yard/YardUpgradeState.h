#pragma once

#include "flow/states/CommonGameState.h"
#include "meta/collection/CollectionScreens.h"
#include "meta/collection/YardManager.h"
#include "states/home/yard/YardUpgradeController.h"
#include "ui/home/builder/YardUpgradeUiController.h"

namespace Korvalen::Enterprise {
class ComplianceManager;
class StoreManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BaseDialogState;
class GameAudioEventManager;

/// The builder, in which the player pays for the current yard's next steps.
class YardUpgradeState : public CommonGameState<YardUpgradeController, YardUpgradeUiController>,
                         public YardBuilderScreen {
public:
    using CommonGameState::CommonGameState;

    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Enterprise::ComplianceManager> ComplianceManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Enterprise::StoreManager> StoreManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::YardManager> YardManager;

    /// The track that the player last asked for.
    int TrackUpgradeIndex = -1;
    /// The player could not pay for it, so it is tried again after a purchase.
    bool WasPurchaseRequested = false;

    /// Hands the screen to the yards.
    void Init();
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnVisibleEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    Enterprise::BannerPosition AdBannerPosition() const override { return Enterprise::BannerPosition::Bottom; }
    bool AllowOfflineBannerClick() const override { return !IsAnimating(); }

    /// Builds the next step of `TrackUpgradeIndex`, or offers the currency that is missing.
    void UpgradeYard(YardUpgradeType upgradeType);
    void SucessfulYardUpgrade() override;
    void TriggerYardUpgrade() override;
    bool IsBuildAnimationActive() const override;
    void AnimateElementUpgrade(const Ref<YardElementController>& element) override;

private:
    bool IsAnimating() const;
    void LoadScene();
    void ActivateSelectedCharacter();
    void EnsureSelectedCharacterAvailable();
    void RefreshSelectedCharacterOnYard();
    void RequestUpgrade();
    void UpgradeTrack(YardUpgradeType upgradeType, CurrencyType currency, int cost);
    std::optional<std::string> WorldUnlockedByFinishing() const;
    void ExitYardUpgradeState(const Payload& data);
    void CloseYardUpgrade(const Payload& data);
    bool AreLeaderboardsAllowed() const;
    void SetScoreUi(int multiplier);
    void UpdateScoreMultiplier();
    void OnVideoAvailabilityChange(bool available);
    void OnDialogStateExit(BaseDialogState* nextDialog, const Payload& data);

    bool _isCloseAnimationActive = false;
    bool _isExitTutorialActive = false;
};

} // namespace Korvalen::Brisklane
