#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"
#include "events/RunnerReskins.h"
#include "meta/EventSources.h"

#include <optional>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
}

namespace Korvalen::Brisklane {

namespace Config {
struct GameBackendConfiguration;
struct MiniWorldFootballReskin;
} // namespace Config

class FloorIsLavaManager;
class RunEvents;
class TutorialManager;
class YardManager;

/// Chooses the seasonal look of a run from the running events: the carnival token event, the football window and the
/// sports switch for the main street, the relic theme for the floor-is-lava world. The world, placeable and music code
/// asks it through the static calls, which answer None while no manager or run exists.
class RunnerReskinManager : public Engine::Trackable, public MetaReskins {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    /// The token event's themes.
    Brisklane::RunEvents* RunEvents = nullptr;
    Brisklane::TutorialManager* TutorialManager = nullptr;
    Brisklane::YardManager* YardManager = nullptr;
    Brisklane::FloorIsLavaManager* FloorIsLavaManager = nullptr;

    /// Read by the road's material choice and the yard.
    bool SportsGameplayReskinsShown = false;

    RunnerReskinManager();
    ~RunnerReskinManager() override;

    void Init();
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);

    static RunnerReskinManager* Instance();
    static RunnerReskins GetCurrentActiveReskin();
    static bool ShouldShowSportsGameplayReskins();
    /// By the true UTC clock, unlike the token events' calendar windows.
    static bool EnableMiniWorldFootballReskin();
    bool EnableSportsGameplayReskins() const;
    bool EnableCarnivalReskins() const;
    bool EnableRelicRushReskins() const;

    void UpdateReskinsAvailability() override;
    void IncreaseNumberOfRuns() { UpdateReskinsAvailability(); }

private:
    bool _enableSportsTrackFromBackend = false;
    std::optional<std::pair<int64_t, int64_t>> _miniWorldWindow;
    bool _miniWorldEnabled = false;
};

} // namespace Korvalen::Brisklane
