#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

#include <string>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class ComplianceManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class BrskPersistenceManager;
class TutorialManager;
class ServiceYards;
namespace Config {
struct GameBackendConfiguration;
}

/// Decides when to ask for a rating: after a run, three times at most, and never again once the player has answered.
class RateThisAppManager : public Engine::Trackable {
public:
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<ServiceYards> YardManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Enterprise::ComplianceManager> ComplianceManager;

    /// "disabled", "native" for the platform's review dialog, or anything else for our own.
    std::string RateThisAppDialogSystem;
    /// The store page.
    std::string Url;

    void Init();
    /// A yes also postpones the next one, whether or not the dialog then opens. `isHomeUiShown`: home's screen is up
    /// with its buttons, which the dialog waits for.
    bool IsRatingReady(bool isHomeUiShown);
    int NumberOfShowed() const { return _numberOfShowed; }
    bool HasRated() const { return _hasRated; }
    void IncreaseNumberOfShowed();
    void MarkAsRated();
    void DelayNextShow(int runs);

private:
    void OnGridReloaded(const Config::GameBackendConfiguration& configuration);
    bool EnoughRunsCompletedOrYardUpgradesDone();

    int _numberOfShowed = 0;
    bool _hasRated = false;
    int CurrentNumOfRunsDelay = 0;
};

} // namespace Korvalen::Brisklane
