#pragma once

#include "backend/config/BackendConfigurationManager.h"
#include "config/GameBackendConfiguration.h"
#include "engine/core/Dep.h"

#include <functional>

namespace Korvalen::Brisklane {

/// Holds one feature's section of the game's configuration, as the `T` that a subclass makes of it. Changes arrive at
/// once, during a run too.
template <class T>
class ConfigurationManager : public Engine::Trackable {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    T Configuration;
    /// Set it before `Init`, which may already call it.
    std::function<void()> OnConfigurationChanged;

    explicit ConfigurationManager(T defaultConfiguration) : Configuration(std::move(defaultConfiguration)) {}

    void Init() {
        BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &ConfigurationManager::OnGridUpdate);
    }

    void OnGridUpdate(const GameBackendConfiguration& gameBackendConfiguration) {
        Configuration = ParseBackendConfiguration(gameBackendConfiguration);
        if (OnConfigurationChanged) OnConfigurationChanged();
    }

protected:
    virtual T ParseBackendConfiguration(const GameBackendConfiguration& gameBackendConfiguration) = 0;
};

} // namespace Korvalen::Brisklane
