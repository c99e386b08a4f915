#pragma once

#include "data/popups/MasterPopups.h"
#include "engine/core/Dep.h"

#include <optional>

namespace Korvalen::Enterprise {
class MasterPopupManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class YardManager;

/// The game's side of the pop-up scheduler: it holds a request back while a state changes or a screen animates.
class BrskMasterPopupManager : public Engine::Trackable {
public:
    const Dep<Brisklane::MasterPopupStateConfig> MasterPopupStateConfig;
    Dep<Brisklane::YardManager> YardManager;

    explicit BrskMasterPopupManager(Brisklane::MasterPopupStateConfig& config);
    static Dep<BrskMasterPopupManager> Instance();

    void ApplyPropertiesAndInit(Enterprise::MasterPopupManager& scheduler, Brisklane::YardManager& yardManager);
    void OnUpdate();

    /// True when a pop-up opened at once. The previous name is "" when there was no state before.
    bool TryOpenNextMasterPopup(const std::string& previousStateName, const std::string& currentStateName);
    /// Drops the request that is being held back.
    void PreventOpenMasterPopupOnThisTransition() { _awaitingPopupToOpen.reset(); }
    /// Every state that a pop-up opens calls this when it exits, with its own entry of `MasterPopupStateConfig`.
    void TryCloseMasterPopup(Enterprise::MasterPopup* popup);
    /// For a pop-up whose state failed to open.
    void MarkRegularMasterPopupAsClosed(Enterprise::MasterPopup* popup);
    bool IsPopupOpened() const;
    Dep<Enterprise::MasterPopupManager> GetMasterPopupManagerForDebugPurposes() const { return _scheduler; }

private:
    Dep<Enterprise::MasterPopupManager> _scheduler;
    std::optional<Enterprise::MasterPopupTransition> _awaitingPopupToOpen;
};

} // namespace Korvalen::Brisklane
