#pragma once

#include "flow/states/BaseDynamicState.h"
#include "ui/home/GameWallUiController.h"

namespace Korvalen::Enterprise {
class CrossPromoManager;
class DownloadManager;
class IPreferences;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskGameWallHelper;
class GameAudioEventManager;
struct GameWallActionData;

/// The wall of other apps over home. It mutes the game while open and carries out a tapped tile: the reward, an ad,
/// the hub map, or the app or store page of an offer.
class GameWallState : public BaseDynamicState<GameWallUiController> {
public:
    using BaseDynamicState::BaseDynamicState;

    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<Enterprise::CrossPromoManager> CrossPromoManager;
    Dep<Brisklane::BrskGameWallHelper> BrskGameWallHelper;
    Dep<Enterprise::DownloadManager> DownloadManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<BrskCurrencyManager> CurrencyManager;

    /// Raised once the wall has slid in.
    Event<> OnGameWallFullyOpened;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

    void OpenNoInternetConnectionDialog();
    void OpenMiniGame(const std::string&) {}

protected:
    std::string TemplateName() const override { return "GameWallState"; }
    void OnEnterAfterAnimation() override;

private:
    void OnCellClick(const GameWallActionData& data);
    void GiveReward(int amount);
    void OnOffersUpdated();
    void Mute(bool mute);
};

} // namespace Korvalen::Brisklane
