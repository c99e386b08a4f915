#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

#include <string>
#include <variant>
#include <vector>

namespace Korvalen::Enterprise {
class MasterPopupManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BaseDialogState;
class BaseGameState;
class BrskMasterPopupManager;
class DeepLinkManager;

enum class DeepLinkType;

/// Opens, from the home screen, the few screens that do not wait for the pop-up scheduler, and the destination of a
/// pending deep link.
class AutoOpenManager : public Engine::Trackable {
public:
    void ApplyPropertiesAndInit(Enterprise::MasterPopupManager& scheduler, DeepLinkManager& deepLinkManager,
                                BrskMasterPopupManager& popupManager);
    void OnUpdate();
    /// True when something opened; the scheduler then opens nothing on this change of state.
    bool TryAutoOpenStates(const std::string& previousStateName, const std::string& currentStateName);

private:
    using AutoOpenState = std::variant<BaseGameState*, BaseDialogState*>;
    struct DeepLinkAutoOpenState {
        AutoOpenState State;
        Brisklane::DeepLinkType DeepLinkType;
    };

    void FillLists();
    bool TryOpenListedState(const std::string& previousStateName, const std::string& currentStateName);
    bool TryFollowDeepLink(const std::string& previousStateName, const std::string& currentStateName);

    Dep<Enterprise::MasterPopupManager> _masterPopupManager;
    Dep<DeepLinkManager> _deepLinkManager;
    Dep<BrskMasterPopupManager> _brskMasterPopupManager;
    /// Seconds. It does not hold deep links back.
    float _cooldownTillNextAutoOpen = 0;
    std::vector<AutoOpenState> _autoOpenStates;
    std::vector<DeepLinkAutoOpenState> _deeplinkAutoOpenStates;
};

} // namespace Korvalen::Brisklane
