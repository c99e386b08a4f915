/*
 * Keeps the backend's switches for a run's seasonal looks and picks one look for the world being
 * run. A new configuration replaces the sports switch and the football window; the getters combine
 * them with the token event's themes, the tutorials and the clock at each call, so a window opens
 * and closes without a new configuration. `SportsGameplayReskinsShown` is the exception: it holds
 * the answer of the last `UpdateReskinsAvailability`.
 */
#include "events/RunnerReskinManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "config/GameBackendConfiguration.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "events/RunEvents.h"
#include "events/lava/FloorIsLavaManager.h"
#include "meta/collection/YardManager.h"
#include "player/TutorialManager.h"
#include "runner/GameController.h"
#include "runner/world/UniverseConfig.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

RunnerReskinManager*& TheInstance() {
    static RunnerReskinManager* instance = nullptr;
    return instance;
}

} // namespace

RunnerReskinManager::RunnerReskinManager() = default;

RunnerReskinManager::~RunnerReskinManager() {
    // A manager that a later `Init` has replaced must not clear its successor.
    if (TheInstance() == this) TheInstance() = nullptr;
}

RunnerReskinManager* RunnerReskinManager::Instance() {
    return TheInstance();
}

void RunnerReskinManager::Init() {
    TheInstance() = this;
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &RunnerReskinManager::OnGridUpdate);
}

void RunnerReskinManager::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    // Without its game part, a configuration leaves the earlier switch and window as they were.
    if (!configuration.Ext || !configuration.Ext->GameConfig) return;
    _enableSportsTrackFromBackend = configuration.Ext->GameConfig->EnableSportsRunReskins;

    // Cleared first, so that a configuration with no windows, or only past ones, turns the
    // football look off.
    _miniWorldWindow.reset();
    _miniWorldEnabled = false;
    const auto* events = configuration.ConfigKv ? configuration.ConfigKv->NewLiveOpsEvents.get() : nullptr;
    if (!events || !events->MiniWorldFootballReskin) return;
    std::vector<Config::MiniWorldFootballReskin> windows = *events->MiniWorldFootballReskin;
    std::ranges::sort(windows, {}, &Config::MiniWorldFootballReskin::StartTime);
    const int64_t now = Engine::Clock::UnixMilliseconds();
    // Takes the earliest window that has not ended, even one that has yet to open: at 150, the
    // windows 0 to 100 and 200 to 300 give the second.
    const auto next = std::ranges::find_if(windows, [&](const auto& window) { return window.EndTime > now; });
    if (next == windows.end()) return;
    _miniWorldWindow = std::pair{next->StartTime, next->EndTime};
    _miniWorldEnabled = next->EnableMiniWorldFootballReskin;
}

bool RunnerReskinManager::EnableMiniWorldFootballReskin() {
    const RunnerReskinManager* self = Instance();
    if (!self || !self->_miniWorldWindow || !self->_miniWorldEnabled) return false;
    const int64_t now = Engine::Clock::UnixMilliseconds();
    // The end lies outside the window: for 200 to 300, 299 still shows the look and 300 does not.
    return self->_miniWorldWindow->first <= now && now < self->_miniWorldWindow->second;
}

bool RunnerReskinManager::EnableSportsGameplayReskins() const {
    const bool sports = _enableSportsTrackFromBackend || (RunEvents && RunEvents->IsSummerSportsActive());
    return sports && TutorialManager && TutorialManager->AreInitialTutorialsDone();
}

bool RunnerReskinManager::EnableCarnivalReskins() const {
    return RunEvents && RunEvents->IsCarnivalActive() && TutorialManager && TutorialManager->AreInitialTutorialsDone();
}

bool RunnerReskinManager::EnableRelicRushReskins() const {
    const FloorIsLavaThemeConfig* theme = FloorIsLavaManager ? FloorIsLavaManager->FloorIsLavaThemeConfig() : nullptr;
    return theme && theme->Theme == FloorIsLavaTheme::Relic;
}

RunnerReskins RunnerReskinManager::GetCurrentActiveReskin() {
    const RunnerReskinManager* self = Instance();
    const auto game = GameController::Instance();
    if (!self || !game || !game->RunnerStateData || !game->RunnerStateData->IsRunning || !game->UniverseConfig)
        return RunnerReskins::None;
    const WorldConfig* world = &game->CurrentWorld();
    if (world == game->UniverseConfig->MainWorld) {
        // The order is the priority when several looks are on at once: carnival, then football,
        // then sports.
        if (self->EnableCarnivalReskins()) return RunnerReskins::Carnival;
        if (EnableMiniWorldFootballReskin()) return RunnerReskins::MiniWorld;
        if (self->EnableSportsGameplayReskins()) return RunnerReskins::SummerSports;
        return RunnerReskins::None;
    }
    if (world == game->UniverseConfig->FloorIsLavaWorld)
        return self->EnableRelicRushReskins() ? RunnerReskins::RelicRush : RunnerReskins::None;
    return RunnerReskins::None;
}

bool RunnerReskinManager::ShouldShowSportsGameplayReskins() {
    const RunnerReskinManager* self = Instance();
    return self && self->SportsGameplayReskinsShown;
}

void RunnerReskinManager::UpdateReskinsAvailability() {
    // Set before the yard is called, so that a yard which reads the flag finds the new answer.
    SportsGameplayReskinsShown = EnableSportsGameplayReskins();
    if (YardManager) YardManager->TryEnableRunningTrack();
}

} // namespace Korvalen::Brisklane
