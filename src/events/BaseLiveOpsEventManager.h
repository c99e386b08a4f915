#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "events/LiveEvent.h"

#include <memory>
#include <string>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
}

namespace Korvalen::Brisklane {

namespace Config {
struct GameBackendConfiguration;
}

class BaseGameState;
class BaseLiveOpsEventConfig;
class BrskGameStateManager;
class TokenPickupsConfig;

/// Base of the managers whose event the backend schedules. It holds the one current event, asks the subclass for a
/// new one whenever the configuration changes, and swaps it in only while the player is at home (or nowhere yet), so
/// that a run never sees its event change. A configuration is shared with screens that may outlive it: it is
/// disposed here, never destroyed under them.
class BaseLiveOpsEventManager : public Engine::Trackable, public LiveEvent {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    /// May be unset, as in tests and before the machine exists.
    BrskGameStateManager* GameStateManager = nullptr;

    virtual ~BaseLiveOpsEventManager() = default;

    /// Held, inside its window and its own time; read afresh each time, since time passes.
    virtual bool Enabled();
    virtual void Init(TokenPickupsConfig* pickups);
    virtual void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    virtual void ClearConfiguration();
    /// Swaps in the event that the cached list names now, unless it is the current one again.
    void TryParseAndApplyConfiguration();

    std::shared_ptr<BaseLiveOpsEventConfig> Configuration() const { return _configuration; }
    /// Where downloaded creatives are kept, with a trailing slash.
    static std::string CachePath();
    std::string ToString();

    /// Whether a pending change may be applied with this state current: none, or the home screen.
    static bool IsHomeOrNone(const BaseGameState* state);

protected:
    std::string Tag = "BaseLiveOpsEventManager";

    bool LiveNow() override { return Enabled(); }

    /// None when no event applies now.
    virtual std::shared_ptr<BaseLiveOpsEventConfig> GetNewConfig() = 0;
    /// A subclass that accepts the configuration stores it with `SetConfiguration`.
    virtual void TryApplyConfiguration(std::shared_ptr<BaseLiveOpsEventConfig> configuration) {}
    void SetConfiguration(std::shared_ptr<BaseLiveOpsEventConfig> configuration) {
        _configuration = std::move(configuration);
    }

private:
    std::shared_ptr<BaseLiveOpsEventConfig> _configuration;
};

/// A manager whose part of the backend's configuration is a list of `Events`.
template <class Events>
class LiveOpsEventManager : public BaseLiveOpsEventManager {
protected:
    /// The subclass's part of the last configuration, none when it had none; the subclass stores it before calling
    /// the base's `OnGridUpdate`. Shared, so that a header may name a record that it only declares.
    std::shared_ptr<const Events> CachedLiveOpsEvents;
};

} // namespace Korvalen::Brisklane
