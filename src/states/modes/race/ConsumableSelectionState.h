#pragma once

#include "config/records/RaceRecords.h"
#include "data/run/RunnerMode.h"
#include "flow/states/CommonGameState.h"
#include "states/modes/race/RaceController.h"
#include "ui/run/race/RaceUiController.h"

#include <optional>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
}

namespace Korvalen::Brisklane {

class BrskBackendHelper;
struct ConsumableSelectionData;
class BrskCurrencyManager;
class BrskVideoClipManager;
class Character3DManager;
class CharacterInstance;
class HomeController;
class HomeUiController;
class MultiplayerManager;
class PurchaseHelper;
class SharedEventsManager;
class YardManager;
namespace Config {
struct GameBackendConfiguration;
}

/// Base of the lobbies before a race or a daily contest. Over the home scene the player may take a helmet and an
/// overdrive for dynamite; once the countdown that the home animator plays has ended, the lobby starts the run.
/// Leaving for home gives back the dynamite paid here; a trip to the shop keeps the choices.
class ConsumableSelectionState : public CommonGameState<RaceController, RaceUiController> {
public:
    using CommonGameState::CommonGameState;

    static constexpr const char* HelmetId = "helmet";
    static constexpr const char* OverdriveId = "overdrive";

    Dep<Brisklane::YardManager> YardManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::MultiplayerManager> MultiplayerManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<BrskBackendHelper> BackendHelper;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;

    bool HelmetPowerupSelected = false;
    bool OverdrivePowerupSelected = false;
    /// A power-up was paid for by a video.
    bool PreventRefund = false;
    bool Restart = false;
    /// The tutorial hand on the overdrive has been shown in this visit.
    bool HandUpdated = false;
    /// The run must not start yet: a power-up's video dialog is open.
    bool PreventStateChange = false;

    std::optional<std::string> LoadLevelName() const override { return "RaceConsumableSelection(Canvas_Race)"; }
    bool IsDynamic() const override { return true; }
    bool AllowOfflineBannerClick() const override { return false; }

    void Init();
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;

    virtual RunnerMode Mode() const = 0;
    virtual void ActionSelectHelmet(const Payload& data);
    virtual void ActionSelectOverdrive(const Payload& data);

protected:
    bool CanOpenPopups(BaseGameState*) const override { return false; }

    /// "premium" for the time trial, "survival" for survival, none for a race.
    virtual std::string GetPremiumMode() const { return {}; }
    bool IsRace() const { return Mode() == RunnerMode::Race; }
    /// The joint that a figure's name tag follows; none for a figure not loaded.
    static Engine::Transform* HeadOf(const Ref<CharacterInstance>& character);
    void CloseScreen();
    void OpenIapState();
    /// Shows the power-ups that were paid for before a trip to the shop as taken, without charging again.
    void ToggleConsumables(const ConsumableSelectionData& data);
    /// The dynamite that a power-up of this visit (or of the visit before a shop trip) cost: what leaving gives back.
    int HelmetPaid = 0;
    int OverdrivePaid = 0;

private:
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void TryToCloseSceeneAndStartRun();
    void StartRace();
    void EndRunDelegate();
    void CloseSceeneCallback();
    void DisablePowerUpVisualEffects();
    void RevertPurchasesOfPowerUps();
    /// Keeps in the save the dynamite that the power-ups chosen took, for a game closed before the run.
    void KeepPaid() const;
    void ReadEnterData(const Payload& data);
    void SendDynamiteOffer(std::string_view eventId, std::string_view powerUp) const;

    std::optional<std::vector<Config::RaceConsumablePrice>> _raceConsumablePrices;
    Ref<HomeUiController> _homeScreen;
    Ref<Brisklane::HomeController> _homeController;
};

} // namespace Korvalen::Brisklane
